/*
 * Runs an upgrade button's animations, price display and payment. Taps arrive through the click
 * event of the ButtonRaycastHelper, subscribed in OnCreate. ArrangeSetting works out the price for
 * a level, stores it under the type's Prefs key and lets taps through if the player can pay.
 * ArrangeMoney charges that stored price rather than working it out again, so ArrangeSetting has
 * to come first; it ends by asking the panel to refresh.
 */
#include "game/upgrades/ButtonBase.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/upgrades/ButtonRaycastHelper.h"
#include "game/upgrades/MoneyManager.h"
#include "game/upgrades/UpgradeButtonManager.h"

namespace Main::Scripts::UpgradeButton {
namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

[[nodiscard]] int32_t WholeLevel(float level) {
    return Tavo::Corrin::MoneyRange::ClampReal(level);
}

// Gives 0 when there is no MoneyManager, and ArrangeSetting then shows and stores 0.
[[nodiscard]] int32_t PriceFrom(int32_t level) {
    const MoneyManager* prices = MoneyManager::Instance();
    return prices ? prices->PriceFrom(level) : 0;
}

}  // namespace

void ButtonBase::OnCreate() {
    if (ButtonRaycastHelper* helper = _buttonRaycastHelper.get()) {
        click_ = helper->OnClickEvent().Subscribe([this] { OnClick(); });
    }
}

void ButtonBase::OnEnable() {
    transform().SetLocalScale(glm::vec3(0.0f));
    _enableTween.Complete();
    _enableTween = engine::Tweens::Scale(transform(), 1.0f, kAppearSeconds);
    // OutBack carries the scale a little past 1 before it settles.
    _enableTween.SetEase(engine::Ease::OutBack);
}

void ButtonBase::OnClick() {
    // A tap during the 0.3 s punch is dropped; the tween's completion clears the flag.
    if (_onClick) {
        return;
    }
    _onClick = true;
    _scaleTween.Complete();
    _scaleTween = engine::Tweens::PunchScale(transform(), glm::vec3(kPunch), kPunchSeconds,
                                             kPunchVibrato, kPunchElasticity);
    _scaleTween.OnComplete([this] { _onClick = false; });
    Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::MediumImpact);
}

void ButtonBase::Setting() {}

// "UpgradeMoney" followed by the type's name, spelled out: the panel refreshes on every step
// the player walks across a pad, and a built key would cost an allocation each time.
const char* ButtonBase::MoneyKey(ButtonType type) {
    // Any type other than Capacity gets the second key, so a new type needs its own branch or it
    // would share the stored price of HarvestSpeed.
    return type == ButtonType::Capacity ? "UpgradeMoneyCapacity" : "UpgradeMoneyHarvestSpeed";
}

int32_t ButtonBase::GetMoney(ButtonType type) {
    return engine::Prefs::GetInt(MoneyKey(type), 0);
}

void ButtonBase::SetMoney(ButtonType type, int32_t money) {
    engine::Prefs::SetInt(MoneyKey(type), money);
}

void ButtonBase::ArrangeSetting(float level) {
    const int32_t from = WholeLevel(level);
    if (engine::Text* line = _levelText.get()) {
        // Widened to 64 bits so that adding 1 to the largest int32_t cannot overflow; level 4
        // reads "LVL 4 > 5".
        line->text = fmt::format("LVL {} > {}", from, int64_t{from} + 1);
    }
    const int32_t price = PriceFrom(from);
    // Stored because ArrangeMoney reads this value back as the amount to take.
    SetMoney(_buttonType, price);
    if (engine::Text* text = _moneyText.get()) {
        text->text = FormatMoney(price);
    }
    // Money equal to the price is enough. The same flag hides the _outPlay object and lets taps
    // through the helper.
    const bool affordable = Tavo::Corrin::GameEconomy::PlayerMoney() >= price;
    if (engine::SceneObject* outPlay = _outPlay.get()) {
        outPlay->SetActive(!affordable);
    }
    if (ButtonRaycastHelper* helper = _buttonRaycastHelper.get()) {
        helper->SetActive(affordable);
    }
}

void ButtonBase::ArrangeMoney(float level) {
    // Read before SetMoney below overwrites it with the next price.
    const int32_t paid = GetMoney(_buttonType);
    if (Player* player = Player::Instance()) {
        if (StackMoney* stack = player->stackMoney.get()) {
            stack->SpendMoneyFromStack(paid);
        }
        if (PlayerMoney* wallet = player->playerMoney.get()) {
            wallet->SpendMoney(paid);
        }
    }
    // Saved for a moment only: the panel's refresh below stores the price from the new level.
    if (const MoneyManager* prices = MoneyManager::Instance()) {
        // Multiplied as double and brought back to int32_t afterwards; a scale of 2 and a price of
        // 150 store 300.
        const double next =
            static_cast<double>(prices->UniformScale()) * prices->PriceFrom(WholeLevel(level) + 1);
        SetMoney(_buttonType, Tavo::Corrin::MoneyRange::ClampReal(next));
    }
    // Comes last, so that the panel refreshes after the payment has been taken.
    if (UpgradeButtonManager* panel = UpgradeButtonManager::Instance()) {
        panel->ButtonSettings();
    }
}

std::string ButtonBase::FormatMoney(int32_t money, std::span<const char> suffixes, int32_t min) {
    return Tavo::Corrin::ExtensionFunctions::FormatMoney(money, suffixes, min);
}

int32_t ButtonBase::GetDigit(int32_t amount, int32_t count) {
    return Tavo::Corrin::ExtensionFunctions::GetDigit(amount, count);
}

}  // namespace Main::Scripts::UpgradeButton
