#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/ContactProbe.h"

namespace engine::testing {

// The object's component of type T, which the test put there.
template <class T>
T& Get(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    if (!component) {
        throw std::logic_error(object.name() + " lacks the component the test expects");
    }
    return *component;
}

struct Character {
    SceneObject& root;
    SceneObject& volume;
    PhysicsBody& body;
    BoxCollider& trigger;
};

// A world with one physics step per frame, notes lying on the ground and a character made
// like the game's: a body on the root and a box trigger volume on a child.
class PhysicsFixture : public ::testing::Test {
protected:
    World world;
    std::vector<std::string> log;

    PhysicsWorld& physics() { return world.System<PhysicsWorld>(); }

    // Runs one frame (exactly one physics step) and returns the callbacks it heard.
    std::vector<std::string> Step() {
        log.clear();
        world.Step(world.clock().fixedDeltaTime);
        return log;
    }

    // A static trigger the size of a money note, lying on the ground.
    SceneObject& Note(const std::string& name, glm::vec3 position = {0, 0, 0}) {
        SceneObject& note = world.CreateObject(name);
        note.transform().SetPosition(position);
        auto& box = note.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetCenter({0, 0.025f, 0});
        box.SetSize({0.3f, 0.05f, 0.6f});
        note.AddComponent<ContactProbe>(log);
        return note;
    }

    // The root is named after the character; the trigger volume's object is "volume".
    Character MakeCharacter(const std::string& name, glm::vec3 position = {0, 0, 0}) {
        SceneObject& root = world.CreateObject(name);
        root.transform().SetPosition(position);
        auto& body = root.AddComponent<PhysicsBody>();
        root.AddComponent<ContactProbe>(log);
        SceneObject& volume = world.CreateObject("volume", &root.transform());
        auto& trigger = volume.AddComponent<BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetCenter({0, 0.5f, 0});
        trigger.SetSize({0.5f, 1.0f, 0.5f});
        volume.AddComponent<ContactProbe>(log);
        return {root, volume, body, trigger};
    }
};

using Log = std::vector<std::string>;

}  // namespace engine::testing
