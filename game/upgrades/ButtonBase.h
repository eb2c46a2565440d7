#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/event/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/ExtensionFunctions.h"

namespace Main::Scripts::UpgradeButton {

class ButtonRaycastHelper;

// Base of the upgrade panel's buttons: it pops in when shown, punches on a tap and, for the
// buttons paid with money, shows the level line and the price and takes the payment.
class ButtonBase : public engine::Component {
public:
    // Part of a stored key: keep the names.
    enum class ButtonType : int32_t { Capacity = 0, HarvestSpeed = 1 };

    // Scene values.
    engine::Ref<ButtonRaycastHelper> _buttonRaycastHelper;
    // Shown while the carried money cannot pay the price.
    engine::Ref<engine::SceneObject> _outPlay;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _levelText;

    [[nodiscard]] ButtonType buttonType() const { return _buttonType; }

    // The tap: a punch of the button (once at a time) and a haptic pulse.
    virtual void OnClick();
    // Refreshes what the button shows.
    virtual void Setting();

    // The stored price shown on a skill's button ("UpgradeMoney" + the type's name).
    [[nodiscard]] static int32_t GetMoney(ButtonType type);
    static void SetMoney(ButtonType type, int32_t money);
    [[nodiscard]] static const char* MoneyKey(ButtonType type);

    // Level line, price and whether the price can be paid, for skill level `level`.
    void ArrangeSetting(float level);
    // Takes the price just paid off the stack and the wallet, then refreshes the panel.
    void ArrangeMoney(float level);
    [[nodiscard]] static std::string FormatMoney(
        int32_t money,
        std::span<const char> suffixes = Tavo::Corrin::ExtensionFunctions::kDefaultSuffixes,
        int32_t min = 3);
    [[nodiscard]] static int32_t GetDigit(int32_t amount, int32_t count = 0);

protected:
    explicit ButtonBase(ButtonType type) : _buttonType(type) {}

    void OnCreate() override;
    void OnEnable() override;

private:
    ButtonType _buttonType;
    bool _onClick = false;
    engine::TweenHandle _scaleTween;
    engine::TweenHandle _enableTween;
    engine::Subscription click_;
};

}  // namespace Main::Scripts::UpgradeButton
