#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/RwManager.h"

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class BetterButton;

// The bank panel of the in-game screen: withdraw what fits on the stack, or watch a video to
// take everything.
class BankUI : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::Button> withdrawButton;
    engine::Ref<BetterButton> interestButton;
    // What a withdrawal would give now.
    engine::Ref<engine::Text> gainMoneyText;
    // The balance, twice.
    engine::Ref<engine::Text> afterInvestMoneyText;
    engine::Ref<engine::Text> totalMoney;
    // The carrying capacity in money.
    engine::Ref<engine::Text> capacityText;
    // Shown instead of the buttons when the bank is empty.
    engine::Ref<engine::SceneObject> noMoneyText;
    // The balance block, hidden when the bank is empty.
    engine::Ref<engine::SceneObject> totalMoneyGO;

    // The reward type of the take-everything video.
    std::string _bankRewarded = "BankInterest";
    // The tween id of the refusal shake.
    std::string _bankAnimKey = "wrongAnim";
    std::string _maxString = "MAX";
    std::string _yourCapacityString = "YOUR CAPACITY ";

    void OnClickWithdrawButton();
    // Asks for the take-everything video.
    void OnClickInterestButton();
    // Every rewarded result of the game arrives here while the panel is shown; only a
    // finished video of this panel's own reward type takes everything.
    void RewardedAdResultCallback(RwManager::RwCallback result, const std::string& rewardName);
    void GiveReward();
    // Refreshes the panel; helpers call it after a deposit.
    void UpdateTexts();
    // The refusal shake of the withdraw button (true) or the take-everything button (false).
    void DoWrongAnimation(bool isWithdraw);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Subscription withdrawClick_;
    engine::Subscription interestClick_;
    engine::Subscription rewardedResult_;
};

}  // namespace Main::Scripts
