#pragma once

#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/Ray.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class CharacterController;
class Collider;
class ColliderRegistry;
class ContactTracker;
class PhysicsBody;
class SceneObject;
struct ColliderRecord;

// What a ray met first.
struct RaycastHit {
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// Trigger contacts and the ground for character controllers. Get it with
// World::System<PhysicsWorld>().
//
// Contact rules, checked every physics step after the components' OnPhysicsStep:
// - Two colliders touch when their outlines on the ground plane overlap and their height
//   intervals overlap (touching counts).
// - A contact needs at least one trigger and at least one moving collider: one attached to a
//   PhysicsBody, or a CharacterController's own capsule. Two colliders that do not move never
//   touch, and neither do two colliders of the same body.
// - OnContactStart comes on the first step of an overlap, OnContactStay on every following
//   step it lasts, OnContactEnd on the first step it is over. Within a step all ends come
//   first, then all starts, then all stays, each in the creation order of the colliders.
// - Each callback goes to every enabled component of the collider's object and, when the
//   collider belongs to a body on an ancestor, of the body's object too, with the other
//   collider as argument; the earlier created collider's side hears first.
// - A collider switched off, on a deactivated object, or whose body is switched off or stops
//   detecting collisions ends its contacts at once and without OnContactEnd; a callback
//   doing so mid-step stops the callbacks still due for that contact.
// Colliders are read from their transforms at the start of each physics step; queries and
// character moves between steps see them where they were then (or where they were switched
// on, or their shape last set), unless SyncTransforms is called.
class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The height of the ground plane that character controllers stand on.
    float groundHeight = 0.0f;
    // The pull that game code applies to what it moves (nothing here moves by itself), in
    // units per second squared.
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    void OnPhysicsStep(World& world) override;

    // Reads every collider's shape from its transform now, as the physics step does.
    void SyncTransforms();

    // The colliders taking part in contacts (triggers included) that touch the ball, in
    // creation order. results is cleared first.
    void OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& results);

    // The nearest collider taking part (triggers included) that the ray enters within
    // maxDistance, where the colliders are now. A collider the ray starts
    // inside is not seen. False, and hit untouched, when the ray meets nothing.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

    [[nodiscard]] size_t colliderCount() const;
    // Contacts found on the last physics step that still last.
    [[nodiscard]] size_t contactCount() const;

private:
    friend class Collider;
    friend class PhysicsBody;
    friend class CharacterController;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(const Collider& collider);
    void ReattachTree(const SceneObject& object);
    void BodyAdded(const PhysicsBody& body);
    void BodyRemoved(const PhysicsBody& body);
    void EndContactsOf(const PhysicsBody& body);
    void EndContactsOf(Collider& collider);
    // Moves a circle at center out of the solid colliders it overlaps within the height
    // interval, the mover's own colliders aside. True when anything pushed it.
    bool PushOutOfSolids(const CharacterController& mover, glm::vec2& center, float radius,
                         float minY, float maxY);

    std::unique_ptr<ColliderRegistry> registry_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<ColliderRecord*> candidates_;
};

}  // namespace engine
