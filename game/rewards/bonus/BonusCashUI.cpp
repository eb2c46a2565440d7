/*
 * Runs the bonus cash offer from button press to money drop. A press asks RwManager for a video
 * and stores the position of the nearest open ground; the ad result arrives later through a
 * subscription held only while the component is enabled. A finished video for this offer starts
 * SpawnBonusCash, which takes a pile from the pool and makes it jump to the stored position.
 */
#include "game/rewards/bonus/BonusCashUI.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/SaveManager.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/player/Player.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "game/ui/effects/FeedbackTextManager.h"

namespace Main::Scripts::UI {

void BonusCashUI::OnCreate() {
    if (BetterButton* button = bonusCashButton.get()) {
        click_ = button->AddListener([this] { OnClickShowReward(); });
    }
}

void BonusCashUI::OnEnable() {
    if (RwManager* ads = RwManager::Instance()) {
        rewardedResult_ = ads->OnRewardedAdResultCallback.Subscribe(
            [this](RwManager::RwCallback result, const std::string& rewardName) {
                RewardedAdResultCallback(result, rewardName);
            });
    }
}

void BonusCashUI::OnDisable() {
    rewardedResult_.Reset();
}

void BonusCashUI::OnClickShowReward() {
    RwManager* ads = RwManager::Instance();
    if (!ads) {
        return;
    }
    bool isRewardExist = false;
    ads->ShowRewarded(_capacityReward, isRewardExist);
    // The landing point is safe from a result that arrives during ShowRewarded: SpawnBonusCash
    // waits a frame before it reads nearestFieldPos.
    FindNearestField();
}

void BonusCashUI::FindNearestField() {
    const SaveManager* save = SaveManager::Instance();
    const Player* player = Player::Instance();
    if (!save || !player) {
        return;
    }
    const glm::vec3 from = player->transform().position();
    fields = save->grounds;
    const auto distance = [from](const engine::Ref<GroundID>& ground) {
        // An empty reference counts as distance 0 and sorts to the front, where the loop below
        // skips it.
        return ground ? glm::distance(from, ground->transform().position()) : 0.0f;
    };
    std::ranges::stable_sort(fields, std::less<>{}, distance);
    for (const engine::Ref<GroundID>& ground : fields) {
        // With grounds at 3 (closed), 7 (open) and 9 (open), the one at 7 wins. If none is open,
        // the earlier position stays.
        if (ground && ground->IsOpened()) {
            nearestFieldPos = ground->transform().position();
            return;
        }
    }
}

void BonusCashUI::RewardedAdResultCallback(RwManager::RwCallback result,
                                           const std::string& rewardName) {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    if (ui && ui->InGameUI) {
        ui->InGameUI->OpenAllSpinners();
    }
    // The spinners above reopen on any result, but the money needs a finished video under this
    // offer's own reward name.
    if (result == RwManager::RwCallback::Finished && rewardName == _capacityReward) {
        StartRoutine(SpawnBonusCash());
    }
}

engine::Routine BonusCashUI::SpawnBonusCash() {
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    const Player* player = Player::Instance();
    if (!pooler || !player) {
        co_return;
    }
    const glm::vec3 above = player->transform().position() + glm::vec3(0.0f, kDropHeight, 0.0f);
    engine::SceneObject* spawned =
        pooler->Spawn(_moneyPile, above, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!spawned) {
        co_return;
    }
    // The pile is held as a Ref across the frame wait and tested again after it, because it may be
    // gone by then.
    const engine::Ref<engine::SceneObject> pile(*spawned);
    co_await engine::NextFrame();
    if (pile) {
        engine::Tweens::Jump(pile->transform(), nearestFieldPos, kJumpPower, 1, kJumpSeconds)
            .SetEase(engine::Ease::InSine);
    }
    // The jump is not awaited, so the text appears as the pile takes off.
    if (FeedbackTextManager* texts = FeedbackTextManager::Instance()) {
        texts->CreateBonusCashText();
    }
}

}  // namespace Main::Scripts::UI
