#include "game/ui/MoneyIconAnimations.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/levels/UIManager.h"

namespace Tavo::Corrin {
namespace {

// The flight of the spend icons when the scene has no money counter to take it from.
constexpr float kDefaultFlightSeconds = 1.5f;

float FlightSeconds() {
    const UI::UIManager* ui = UI::UIManager::Instance();
    const UI::Currency::CurrencyUI* counter = ui ? ui->CurrencyUI.get() : nullptr;
    return counter ? counter->moneyAnimationDuration : kDefaultFlightSeconds;
}

}  // namespace

void MoneyIconAnimations::OnEnable() {
    engine::Transform& self = transform();
    startPos = self.position();
    const engine::Transform* destination = target.get();
    if (!destination) {
        return;
    }
    const float seconds = FlightSeconds();
    // 180 to 719 whole degrees: at least half a turn, never quite two.
    const auto turn = static_cast<float>(engine::Random::Range(180, 720));
    engine::Tweens::LocalRotate(self, self.localEulerAngles() + glm::vec3(0.0f, 0.0f, turn),
                                seconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::InExpo);
    engine::Tweens::Move(self, destination->position(), seconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([icon = engine::Ref<MoneyIconAnimations>(this)] {
            if (MoneyIconAnimations* landed = icon.get()) {
                landed->onComplete.Raise();
            }
        });
}

void MoneyIconAnimations::OnDisable() {
    engine::Tweens::Kill(transform());
    transform().SetPosition(startPos);
}

}  // namespace Tavo::Corrin
