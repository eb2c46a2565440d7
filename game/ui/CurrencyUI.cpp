/*
 * Changes the stored wallet and the counter's text together, working out the shown number from the
 * balance read before the change. An animated spend also starts a routine that takes icons from
 * the pool one after another; FlySpendIcon() moves, spins and fades each, then hides it for its
 * next use.
 */
#include "game/ui/CurrencyUI.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/framework/utils/Helper.h"
#include "game/framework/utils/TweenExtension.h"

namespace Tavo::Corrin::UI::Currency {
namespace {

constexpr const char* kMoneyIconTag = "MoneyIcon";
constexpr int32_t kMaxSpendIcons = 6;
constexpr float kSpendIconGap = 0.1f;
// Above every sibling the HUD is likely to have.
constexpr int kDrawOnTopSiblingIndex = 100;

// One icon: it drifts down and aside, spins and fades, then goes back to its pool hidden.
void FlySpendIcon(engine::SceneObject& icon, int index, float seconds) {
    engine::Transform& t = icon.transform();
    // The index keeps the spins of one spend apart, so an icon that lands stops its own spin and
    // not its neighbour's.
    const std::string spinId = fmt::format("moneyRotate{}", index);
    const glm::vec3 drift{engine::Random::Range(-100.0f, 100.0f),
                          -engine::Random::Range(200.0f, 300.0f), 0.0f};
    engine::Tweens::LocalMove(t, drift, seconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([spinId] { engine::Tweens::Kill(spinId); });
    // Loops without end; the kill by id when the drift completes is what stops it.
    engine::Tweens::LocalRotate(t, t.localEulerAngles() + glm::vec3(0.0f, 0.0f, 360.0f),
                                engine::Random::Range(0.5f, 1.0f),
                                engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetId(spinId);
    auto* image = icon.GetComponentInChildren<engine::Image>(true);
    if (!image) {
        return;
    }
    // The fade outlives this function, so its callback holds references and checks them again
    // instead of keeping raw pointers.
    const engine::Ref<engine::SceneObject> object(icon);
    const engine::Ref<engine::Image> picture(image);
    TweenExtension::DOAlpha(*image, 0.0f, seconds).OnComplete([object, picture] {
        if (engine::SceneObject* done = object.get()) {
            done->SetActive(false);
        }
        // Restored only after the icon is hidden: the next spawn starts opaque, and the faded icon
        // does not flash back into view.
        if (engine::Image* faded = picture.get()) {
            faded->SetAlpha(1.0f);
        }
    });
}

}  // namespace

void CurrencyUI::OnCreate() {
    ShowMoney(GameEconomy::PlayerMoney());
    transform().SetSiblingIndex(kDrawOnTopSiblingIndex);
}

void CurrencyUI::AddMoney(int32_t amount) {
    // Read before the adjustment, because the text below adds the amount itself; reading
    // afterwards would count it twice.
    const int64_t before = GameEconomy::PlayerMoney();
    GameEconomy::AdjustPlayerMoney(amount);
    if (engine::Text* text = moneyText.get()) {
        text->transform().SetLocalScale(glm::vec3(1.0f));
    }
    ShowMoney(before + amount);
}

void CurrencyUI::SpendMoney(int32_t amount, bool isAnimated) {
    // Widened to 64 bits before subtracting, so the result cannot overflow. With 30 in the wallet
    // and 50 to spend, left is -20 and the counter shows $0.
    int64_t left = static_cast<int64_t>(GameEconomy::PlayerMoney()) - amount;
    if (left < 0) {
        Helper::LogWarning("Not enough money");
        left = 0;
    }
    GameEconomy::AdjustPlayerMoney(-amount);
    ShowMoney(left);
    if (isAnimated) {
        StartRoutine(SpendAnimation(amount));
    }
}

void CurrencyUI::AddMoney(int32_t /*amount*/, glm::vec3 /*from*/, bool /*multiple*/) {}

void CurrencyUI::Add() {
    AddMoney(100);
}

void CurrencyUI::Spend() {
    SpendMoney(50, true);
}

void CurrencyUI::ShowMoney(int64_t amount) const {
    if (engine::Text* text = moneyText.get()) {
        text->text = fmt::format("${}", amount);
    }
}

engine::Routine CurrencyUI::SpendAnimation(int32_t amount) {
    // One icon per unit of money within limits: 3 gives three icons, 500 gives six, and 0 still
    // gives one.
    const int32_t icons = std::clamp(amount, 1, kMaxSpendIcons);
    for (int i = 0; i < icons; ++i) {
        // Looked up anew for each icon, since the routine sleeps in between and the pooler or the
        // parent may have gone.
        ObjectPooler* pooler = ObjectPooler::Instance();
        engine::Transform* parent = target.get();
        engine::SceneObject* icon =
            pooler && parent ? pooler->Spawn(kMoneyIconTag, *parent) : nullptr;
        if (icon) {
            FlySpendIcon(*icon, i, moneyAnimationDuration);
        }
        co_await BetterWaitForSeconds::WaitRealtime(kSpendIconGap);
    }
}

}  // namespace Tavo::Corrin::UI::Currency
