/*
 * Builds a petrol can as a parent with its model and a separate trigger child, then links the
 * pick-up and the appear animation to each other. The animation also gets the field's controller,
 * and the caller gets the animation back to start the can with.
 */
#include "game/scenes/level/prefabs/PetrolCanPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PrefabParts.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

constexpr float kPickUpRadius = 0.6f;

}  // namespace

PetrolAppearAnimation& BuildPetrolCan(engine::SceneObject& field, glm::vec3 localPosition,
                                      UnlockableFieldController& controller) {
    engine::SceneObject& can = Child(field, "PetrolCan", localPosition);
    Models::AddPetrolCan(can);
    engine::SceneObject& area = Child(can, "Trigger");
    auto& collider = area.AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    // Raised by its own radius, the sphere rests on the can's origin and reaches 1.2 above it.
    collider.SetCenter({0.0f, kPickUpRadius, 0.0f});
    collider.SetRadius(kPickUpRadius);
    // The area is a child of its own so that it can stay closed while the can itself is already
    // visible.
    area.SetActive(false);

    auto& pickUp = can.AddComponent<PetrolTrigger>();
    pickUp.trigger = &area;
    auto& appear = can.AddComponent<PetrolAppearAnimation>();
    appear._petrolTrigger = &pickUp;
    appear._unlockableFieldController = &controller;
    pickUp.petrolAppearAnimation = &appear;
    can.SetActive(false);
    return appear;
}

}  // namespace Main::Scripts::LevelPrefabs
