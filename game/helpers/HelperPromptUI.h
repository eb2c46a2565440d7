#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/services/RwManager.h"

namespace engine {
class Button;
}
namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class BetterButton;
class HelperStateMachine;
class PlayerMovement;

// The hiring prompt of the in-game screen: hire the helper it was opened for by watching a
// video, or cancel. After a cancel the same helper's bar fills again only once the player has
// stepped away from it and come back.
class HelperPromptUI : public engine::Component {
public:
    // The helper the prompt is for, set when it opens.
    engine::Ref<HelperStateMachine> helper;
    // Scene values.
    engine::Ref<BetterButton> claimButton;
    engine::Ref<engine::Button> cancelButton;

    // The reward type of the hiring video, the same for every helper.
    std::string _helper = "Helper";

    void OnClickClaimButton();
    void OnClickCancelButton();
    // Every rewarded result arrives here while the prompt is shown; only a finished video of
    // the prompt's own reward type hires.
    void RewardedAdResultCallback(RwManager::RwCallback result, const std::string& rewardName);
    // Wakes the helper, closes the prompt and reports the hire.
    void AwakenHelper();
    void GiveReward() { AwakenHelper(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Subscription claimClick_;
    engine::Subscription cancelClick_;
    engine::Subscription rewardedResult_;
};

}  // namespace Main::Scripts
