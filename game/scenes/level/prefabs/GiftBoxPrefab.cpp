/*
 * Puts a gift box together as one parent object with its model, contact area and countdown label
 * as children, and its behaviour components on the parent itself. The components reach each other
 * only through the references filled in here, several of which point both ways, so they are all
 * added first and wired afterwards. The level-wide builder pairs each spot in the level data with
 * its field by name and hangs the box under that field's growing area.
 */
#include "game/scenes/level/prefabs/GiftBoxPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxAnimatorController.h"
#include "game/rewards/GiftBoxAppearAnimation.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PrefabParts.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

using namespace GamePlay::GiftBox;

constexpr float kContactRadius = 0.8f;
constexpr float kLabelHeight = 1.5f;
constexpr float kLabelSize = 0.6f;

engine::SceneObject& AddContactArea(engine::SceneObject& box) {
    engine::SceneObject& area = Child(box, "Triggers");
    auto& collider = area.AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    // The sphere is centred at half its radius, so it dips into the ground: with a radius of 0.8
    // it spans from -0.4 to 1.2 above the box's origin.
    collider.SetCenter({0.0f, kContactRadius * 0.5f, 0.0f});
    collider.SetRadius(kContactRadius);
    area.SetActive(false);  // opens once the box has landed
    return area;
}

engine::WorldLabel& AddTimerLabel(engine::SceneObject& box) {
    engine::SceneObject& holder = Child(box, "TimerHolder", {0.0f, kLabelHeight, 0.0f});
    auto& label = holder.AddComponent<engine::WorldLabel>("", kLabelSize);
    label.outlineColor = {0.0f, 0.0f, 0.0f, 0.7f};
    // Label and holder share one object, so switching the holder on or off shows or hides the
    // text; BuildGiftBox hands both to the timer.
    holder.SetActive(false);
    return label;
}

}  // namespace

GiftBox& BuildGiftBox(engine::SceneObject& parent, glm::vec3 worldPosition,
                      UnlockableFieldController* field, bool incSuperHelper) {
    engine::SceneObject& box = Child(parent, "GiftBox");
    // Set in world space after parenting, so an offset on the parent does not shift the box away
    // from the given spot.
    box.transform().SetPosition(worldPosition);
    engine::SceneObject& model = Models::AddGiftBox(box);
    engine::SceneObject& area = AddContactArea(box);
    engine::WorldLabel& label = AddTimerLabel(box);

    auto& trigger = box.AddComponent<GiftBoxTrigger>();
    auto& timer = box.AddComponent<GiftBoxTimer>();
    auto& animatorController = box.AddComponent<GiftBoxAnimatorController>();
    auto& appear = box.AddComponent<GiftBoxAppearAnimation>();
    auto& gift = box.AddComponent<GiftBox>();
    trigger.triggers = area;
    trigger.giftBoxTimer = timer;
    timer.timerHolder = label.sceneObject();
    timer.timerText = label;
    timer.giftBox = gift;
    timer.giftBoxTrigger = trigger;
    animatorController.animator = model.GetComponent<engine::Animator>();
    appear.giftBoxTrigger = trigger;
    appear.giftBoxTimer = timer;
    appear.giftBoxAnimatorController = animatorController;
    gift.giftBoxTrigger = trigger;
    // The reference is filled by dereferencing, so a null field has to leave it at its default.
    if (field) {
        gift.unlockableFieldController = *field;
    }
    gift.incSuperHelper = incSuperHelper;
    return gift;
}

void BuildGiftBoxes(const LevelData& level, const std::vector<engine::Ref<GroundID>>& grounds) {
    for (const LevelData::GiftBox& spot : level.giftBoxes) {
        for (const engine::Ref<GroundID>& ground : grounds) {
            UnlockableFieldController* field =
                ground ? ground->_unlockableFieldController.get() : nullptr;
            // The name compared is that of the controller's object, while the box is parented to
            // the object of its unlockableField. A spot whose name matches no field builds nothing
            // and reports nothing, and two fields sharing a name would each get a box.
            if (field && field->unlockableField && field->sceneObject().name() == spot.field) {
                BuildGiftBox(field->unlockableField->sceneObject(), spot.position, field,
                             spot.incSuperHelper);
            }
        }
    }
}

}  // namespace Main::Scripts::LevelPrefabs
