/*
 * Plays a burst of money icons flying to one target. The first enable collects the icon children,
 * Init shows them and listens for their arrival, and each arrival punches the target and hides the
 * icon. A delayed routine finally restores the target's scale. The group must have been enabled
 * before Init, or there are no icons to show.
 */
#include "game/ui/MoneyIconGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/timer/BetterWaitForSeconds.h"

namespace Tavo::Corrin {
namespace {

constexpr glm::vec3 kLandingPunch{0.9f, 0.9f, 0.9f};
constexpr float kLandingPunchSeconds = 0.2f;
constexpr int kLandingPunchVibrato = 2;
constexpr float kLandingPunchElasticity = 0.5f;
// Long enough for every icon to have landed and the last punch to have settled.
constexpr float kTargetResetSeconds = 2.5f;

}  // namespace

void MoneyIconGroup::OnEnable() {
    // Collecting again on a later enable would list every icon twice. The target is also handed to
    // the icons only this once.
    if (collected_) {
        return;
    }
    collected_ = true;
    for (const engine::Transform* child : transform().children()) {
        if (auto* icon = child->sceneObject().GetComponent<MoneyIconAnimations>()) {
            icon->target = target;
            anims.emplace_back(icon);
        }
    }
}

void MoneyIconGroup::Init() {
    landings_.clear();
    for (const engine::Ref<MoneyIconAnimations>& ref : anims) {
        MoneyIconAnimations* icon = ref.get();
        if (!icon) {
            continue;
        }
        icon->sceneObject().SetActive(true);
        // Drops listeners from an earlier Init, so one landing is not handled twice. It also
        // removes listeners added by other code.
        icon->onComplete.Clear();
        landings_.push_back(
            icon->onComplete.Subscribe([group = engine::Ref<MoneyIconGroup>(this), ref] {
                MoneyIconGroup* self = group.get();
                MoneyIconAnimations* landed = ref.get();
                if (self && landed) {
                    self->OnIconLanded(*landed);
                }
            }));
    }
    StartRoutine(ResetTargetScale());
}

void MoneyIconGroup::OnIconLanded(MoneyIconAnimations& icon) {
    if (engine::Transform* destination = target.get()) {
        // Finishing the previous punch first keeps quick landings from stacking their scale
        // changes.
        engine::Tweens::Complete(*destination);
        engine::Tweens::PunchScale(*destination, kLandingPunch, kLandingPunchSeconds,
                                   kLandingPunchVibrato, kLandingPunchElasticity);
    }
    // Hiding triggers the icon's OnDisable, which returns it to its starting position for the next
    // Init.
    icon.sceneObject().SetActive(false);
}

engine::Routine MoneyIconGroup::ResetTargetScale() {
    co_await BetterWaitForSeconds::WaitRealtime(kTargetResetSeconds);
    if (engine::Transform* destination = target.get()) {
        destination->SetLocalScale(glm::vec3(1.0f));
    }
}

}  // namespace Tavo::Corrin
