#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// What a character controller's move ran into.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
// True when flags holds any of the flags in mask.
[[nodiscard]] constexpr bool HasAny(CollisionFlags flags, CollisionFlags mask) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(mask)) != 0;
}

// Moves a character as an upright capsule that slides along solid colliders and stands on
// the ground plane (PhysicsWorld::groundHeight). Nothing moves it but Move.
//
// The capsule is itself a solid collider: it blocks other controllers and reports contacts
// with triggers, and counts as moving for the contact rules. With detectCollisions off it
// takes part in neither (other movers pass through it), while its own moves still slide
// along walls. Give the character a PhysicsBody as well: its trigger volumes on child
// objects then belong to it, and never touch the character's own capsule.
class CharacterController final : public Collider {
public:
    [[nodiscard]] glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);
    // The whole height, caps included.
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height);
    // How close above the ground still counts as standing on it.
    [[nodiscard]] float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth) { skinWidth_ = skinWidth; }
    [[nodiscard]] bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detectCollisions);

    // Moves the object by motion at once. Height changes first and stop at the ground; the
    // rest moves in steps of at most half the radius, each pushed out of the solid colliders
    // it overlaps, so the capsule slides along walls and never passes through one. Solids
    // are where the last physics step saw them.
    CollisionFlags Move(glm::vec3 motion);

    // The last move ended on the ground without rising.
    [[nodiscard]] bool isGrounded() const { return grounded_; }
    // The last move's actual displacement over the frame (or physics step) time.
    [[nodiscard]] glm::vec3 velocity() const { return velocity_; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }

    [[nodiscard]] ColliderFootprint footprint() const override;

private:
    void WarnOnce(const char* problem);

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float skinWidth_ = 0.08f;
    bool detectCollisions_ = true;
    bool grounded_ = false;
    bool warned_ = false;
    glm::vec3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
