#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

// Where the pools put an object they hand out; shared by every Spawn overload.
namespace Tavo::Corrin::PoolPlacement {

void At(engine::Transform& object, glm::vec3 position);
void At(engine::Transform& object, glm::vec3 position, glm::quat rotation);
// Parented, at the parent's origin, facing the parent's forward.
void Under(engine::Transform& object, engine::Transform& parent);
// At the position, facing the parent's forward, then parented where it stands.
void AtUnder(engine::Transform& object, glm::vec3 position, engine::Transform& parent);
// At the position and rotation, then parented where it stands.
void AtUnder(engine::Transform& object, glm::vec3 position, glm::quat rotation,
             engine::Transform& parent);

}  // namespace Tavo::Corrin::PoolPlacement
