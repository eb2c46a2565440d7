/*
 * Carries a hire from the claim click to the woken helper. The click only asks for the video;
 * RewardedAdResultCallback wakes the helper once a Finished result comes back under the reward
 * name that was requested. Button subscriptions are made once in OnCreate, while the ad
 * subscription is renewed in OnEnable and dropped in OnDisable. The helper reference must be set
 * before that result arrives, or AwakenHelper returns without hiring.
 */
#include "game/helpers/HelperPromptUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "game/ui/buttons/ClaimCancelButtonAnimation.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

// The price of the field's first requirement, which tells the fields apart in the reports.
[[nodiscard]] int32_t FieldType(const UnlockableFieldController& field) {
    // A field with no unlockable or no requirements reports 0. With requirements of 50 and then
    // 200 it reports 50.
    const UnlockSystem::Unlockable* unlockable = field.unlockable.get();
    if (!unlockable || unlockable->requirements.empty()) {
        return 0;
    }
    return unlockable->requirements.front().requiredAmount;
}

}  // namespace

void HelperPromptUI::OnCreate() {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;
    const Player* player = Player::Instance();
    _playerMovement = player ? player->playerMovement : nullptr;
    // The click handlers hold this Ref and test it on each call, so a click does nothing once the
    // Ref no longer yields the prompt.
    const engine::Ref<HelperPromptUI> self(this);
    if (BetterButton* claim = claimButton.get()) {
        claimClick_ = claim->AddListener([self] {
            if (HelperPromptUI* prompt = self.get()) {
                prompt->OnClickClaimButton();
            }
        });
    }
    if (engine::Button* cancel = cancelButton.get()) {
        cancelClick_ = cancel->onClick.Subscribe([self] {
            if (HelperPromptUI* prompt = self.get()) {
                prompt->OnClickCancelButton();
            }
        });
    }
}

void HelperPromptUI::OnEnable() {
    if (claimButton && cancelButton) {
        ClaimCancelButtonAnimation::ButtonAnimation(claimButton->transform(),
                                                    cancelButton->transform());
    }
    if (RwManager* ads = RwManager::Instance()) {
        rewardedResult_ = ads->OnRewardedAdResultCallback.Subscribe(
            [self = engine::Ref<HelperPromptUI>(this)](RwManager::RwCallback result,
                                                       const std::string& rewardName) {
                if (HelperPromptUI* prompt = self.get()) {
                    prompt->RewardedAdResultCallback(result, rewardName);
                }
            });
    }
}

void HelperPromptUI::OnDisable() {
    // Results that come in while the prompt is disabled must not reach AwakenHelper through this
    // subscription.
    rewardedResult_.Reset();
}

void HelperPromptUI::OnClickClaimButton() {
    if (RwManager* ads = RwManager::Instance()) {
        bool isRewardExist = false;
        ads->ShowRewarded(_helper, isRewardExist);
    }
}

void HelperPromptUI::OnClickCancelButton() {
    if (auto* hud = _inGameUI.get()) {
        hud->CloseHelperPromptUI();
    }
}

void HelperPromptUI::RewardedAdResultCallback(RwManager::RwCallback result,
                                              const std::string& rewardName) {
    // The spinners are reopened before the result is checked, so this also happens after a failed
    // video or one for another reward.
    if (auto* hud = _inGameUI.get()) {
        hud->OpenAllSpinners();
    }
    if (result == RwManager::RwCallback::Finished && rewardName == _helper) {
        AwakenHelper();
    }
}

void HelperPromptUI::AwakenHelper() {
    HelperStateMachine* hired = helper.get();
    if (!hired) {
        return;
    }
    // Raising the event runs the handlers that HelperStateMachine::OnCreate subscribed, so waking,
    // the sign and the fill bar are all handled there.
    hired->OnAwaken.Raise(-1);
    if (auto* hud = _inGameUI.get()) {
        hud->CloseHelperPromptUI();
    }
    if (PlayerMovement* movement = _playerMovement.get()) {
        movement->SetCanMove(true);
    }
    // A helper without a field is still hired but not reported; a field without a ground is
    // reported with ground id 0.
    if (const UnlockableFieldController* field = hired->UnlockableFieldController.get()) {
        const GroundID* ground = field->groundID.get();
        ParametricAnalyticsManager::ClaimedHelper(FieldType(*field), ground ? ground->id : 0);
    }
}

}  // namespace Main::Scripts
