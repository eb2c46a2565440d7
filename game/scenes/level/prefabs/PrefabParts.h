#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/scenes/level/LevelData.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts::LevelPrefabs {

// A child object at a local position.
engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                           glm::vec3 localPosition = glm::vec3(0.0f));

// A solid box that stops the player and is cut out of the walkable ground. The box is given
// in world space (its position is the centre of its base); the object is placed under
// parent at that spot.
engine::SceneObject& Blocker(engine::SceneObject& parent, std::string name,
                             const LevelData::Box& box);

}  // namespace Main::Scripts::LevelPrefabs
