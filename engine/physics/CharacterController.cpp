/*
 * Moves a character by settling its height against the ground plane, then stepping it across while
 * PhysicsWorld pushes it out of solids at that new height. Move works from a footprint taken at
 * the start and writes the transform once at the end, with the results the getters report. A
 * refused move returns None and leaves those results as they were.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Keeps the step length above zero for a capsule of zero radius, since Move divides by it.
constexpr float kMinStep = 1e-3f;
// Past this many steps a move is a teleport: the steps grow instead and may skip thin walls.
constexpr int kMaxSteps = 4096;

bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void CharacterController::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetDetectCollisions(bool detectCollisions) {
    if (detectCollisions_ == detectCollisions) {
        return;
    }
    detectCollisions_ = detectCollisions;
    if (!detectCollisions && isActiveAndEnabled()) {
        if (auto* physics = sceneObject().world().FindSystem<PhysicsWorld>()) {
            physics->EndContactsOf(*this);
        }
    }
}

ColliderFootprint CharacterController::footprint() const {
    return ColliderFootprint::Capsule(transform(), center_, radius_, height_, CapsuleDirection::Y);
}

void CharacterController::WarnOnce(const char* problem) {
    // One flag serves every problem, so after the first warning a different problem stays silent
    // too.
    if (!warned_) {
        spdlog::warn("The character controller of '{}' did not move: {}", name(), problem);
        warned_ = true;
    }
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    if (!isActiveAndEnabled()) {
        WarnOnce("it is switched off or its object is inactive");
        return CollisionFlags::None;
    }
    if (!IsFinite(motion)) {
        WarnOnce("the motion is not a finite vector");
        return CollisionFlags::None;
    }
    PhysicsWorld& physics = sceneObject().world().System<PhysicsWorld>();
    const glm::vec3 start = transform().position();
    const ColliderFootprint from = footprint();

    // Height first: the ground stops a fall (and lifts a capsule found below it).
    const float ground = physics.groundHeight;
    // With the ground at 0, a bottom at 0.3 and a motion of -1 give max(-1, -0.3) = -0.3; a bottom
    // at -0.2 and no motion give 0.2.
    const float rise = std::max(motion.y, ground - from.minY);
    const float minY = from.minY + rise;
    const float maxY = from.maxY + rise;
    grounded_ = motion.y <= 0.0f && minY <= ground + skinWidth_;
    CollisionFlags flags = grounded_ ? CollisionFlags::Below : CollisionFlags::None;

    // Across, in steps short enough that no wall fits between two of them.
    const glm::vec2 across{motion.x, motion.z};
    const float maxStep = std::max(from.radius * 0.5f, kMinStep);
    const float wanted = std::ceil(glm::length(across) / maxStep);
    // Radius 0.5 and 1.1 across give ceil(1.1 / 0.25) = 5 steps of 0.22. The lower bound of 1
    // avoids dividing by zero and still pushes a motionless capsule out of overlaps.
    const int steps = static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(kMaxSteps)));
    const glm::vec2 step = across / static_cast<float>(steps);
    glm::vec2 center = from.center;
    for (int i = 0; i < steps; ++i) {
        center += step;
        if (physics.PushOutOfSolids(*this, center, from.radius, minY, maxY)) {
            flags = flags | CollisionFlags::Sides;
        }
    }

    // A displacement, not the new center, is applied, so the capsule keeps its offset from the
    // object's origin.
    const glm::vec3 moved{center.x - from.center.x, rise, center.y - from.center.y};
    transform().SetPosition(start + moved);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    flags_ = flags;
    return flags;
}

}  // namespace engine
