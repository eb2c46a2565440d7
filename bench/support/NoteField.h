#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

// A field of note-sized triggers, 50 to a row, and a character walking round a circle in its
// middle at walking speed, one physics step per call of Walk.
class NoteField {
public:
    static constexpr int kColumns = 50;
    static constexpr float kSpacingX = 0.5f;
    static constexpr float kSpacingZ = 0.8f;
    static constexpr float kWalkRadius = 6.0f;
    static constexpr float kStepLength = 4.0f * 0.02f;  // walking speed times the physics step

    // Adds `notes` triggers, each with the component Note.
    template <class Note>
    void Plant(engine::World& world, int notes) {
        for (int i = 0; i < notes; ++i) {
            engine::SceneObject& note = world.CreateObject("note");
            note.transform().SetPosition({static_cast<float>(i % kColumns) * kSpacingX, 0,
                                          static_cast<float>(i / kColumns) * kSpacingZ});
            auto& box = note.AddComponent<engine::BoxCollider>();
            box.SetIsTrigger(true);
            box.SetCenter({0, 0.025f, 0});
            box.SetSize({0.3f, 0.05f, 0.6f});
            note.AddComponent<Note>();
        }
        middle_ = {kColumns * kSpacingX / 2, 0,
                   static_cast<float>(notes / kColumns) * kSpacingZ / 2};
    }

    // Moves the walker one step along the circle and runs a physics step.
    void Walk(engine::World& world, engine::Transform& walker) {
        const float angle = static_cast<float>(step_++) * (kStepLength / kWalkRadius);
        walker.SetPosition(middle_ + kWalkRadius * glm::vec3(std::cos(angle), 0, std::sin(angle)));
        world.System<engine::PhysicsWorld>().OnPhysicsStep(world);
    }

    // One lap, so every list the steps reuse has grown to its steady size.
    void WalkALap(engine::World& world, engine::Transform& walker) {
        for (int i = 0; i < 500; ++i) {
            Walk(world, walker);
        }
    }

private:
    glm::vec3 middle_{0.0f};
    int64_t step_ = 0;
};

}  // namespace bench
