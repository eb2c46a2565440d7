/*
 * Shows the petrol held and animates a pooled icon from petrolIcon to fieldIconUI. PetrolTrigger
 * starts the flight at pick-up, and its completion puts the icon away, punches the counter and
 * rereads the count from PetrolManager. When petrol is spent, PetrolManager calls ChangeFieldText
 * directly, with no flight.
 */
#include "game/petrol/PetrolUI.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/levels/UIManager.h"
#include "game/petrol/PetrolManager.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

constexpr const char* kPetrolIconTag = "PetrolIcon";
constexpr const char* kIconTweenId = "icon";
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunch = 0.9f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

void PetrolUI::ChangeFieldText() {
    const PetrolManager* petrol = PetrolManager::Instance();
    if (fieldText && petrol) {
        fieldText->text = fmt::format("{}", petrol->totalPetrol);
    }
}

void PetrolUI::DoFieldIconAnimation(bool willPlayAnim) {
    if (!willPlayAnim || !petrolIcon || !fieldIconUI) {
        return;
    }
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    if (!pooler) {
        return;
    }
    // The icon flies over the in-game screen.
    auto* uiManager = Tavo::Corrin::UI::UIManager::Instance();
    // Without an in-game screen the icon is parented to this component's own transform.
    engine::Transform& screen =
        uiManager && uiManager->InGameUI ? uiManager->InGameUI->transform() : transform();
    engine::SceneObject* icon = pooler->Spawn(kPetrolIconTag, petrolIcon->position(),
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), screen);
    if (!icon) {
        return;
    }
    // The icon and the counter are held separately, so the icon is still put away when the counter
    // has gone. It is deactivated rather than destroyed because it came from the pool.
    engine::Ref<engine::SceneObject> flying(*icon);
    engine::Ref<PetrolUI> self(*this);
    engine::Tweens::Move(icon->transform(), fieldIconUI->position(), fieldAnimationDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(kIconTweenId)
        .OnComplete([self, flying] {
            if (flying) {
                flying->SetActive(false);
            }
            if (!self || !self->fieldText) {
                return;
            }
            // The count changed when the can was picked up; the counter shows it on landing.
            engine::Transform& counter = self->fieldText->transform();
            // When a second icon lands within 0.2 s of the first, the running punch is finished
            // first. The new one then starts from the resting scale, not from a half-punched one.
            engine::Tweens::Complete(counter);
            engine::Tweens::PunchScale(counter, glm::vec3(kPunch), kPunchSeconds, kPunchVibrato,
                                       kPunchElasticity);
            // The count is read at landing, not at take-off. With 4 held and two cans taken 0.5 s
            // apart, the first icon to land already shows 6.
            self->ChangeFieldText();
        });
}

}  // namespace Main::Scripts
