#include "game/upgrades/RewardedRequest.h"

namespace Main::Scripts::UpgradeButton {

void RewardedRequest::Listen(
    std::function<void(RwManager::RwCallback, const std::string&)> onResult) {
    if (RwManager* ads = RwManager::Instance()) {
        adResult_ = ads->OnRewardedAdResultCallback.Subscribe(std::move(onResult));
    }
}

void RewardedRequest::Request() {
    if (isRwCalled) {
        return;
    }
    // Set before asking: the result may arrive before the request returns. Without an ad
    // manager the offer stays waiting until the scene reloads.
    isRwCalled = true;
    if (RwManager* ads = RwManager::Instance()) {
        bool isRewardExist = false;
        ads->ShowRewarded(rewardName_, isRewardExist);
    }
}

bool RewardedRequest::Grants(RwManager::RwCallback result, const std::string& rewardName) {
    if (rewardName != rewardName_) {
        return false;
    }
    isRwCalled = false;
    return result == RwManager::RwCallback::Finished;
}

}  // namespace Main::Scripts::UpgradeButton
