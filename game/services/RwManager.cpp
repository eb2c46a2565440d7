#include "game/services/RwManager.h"

#include "game/framework/utils/Helper.h"

namespace Main::Scripts {

void RwManager::ShowRewarded(const std::string& rewardType, bool& isRewardExist) {
    Tavo::Corrin::Helper::Log("Rewarded Not Ready");
    OnRewardedAdResultCallback.Raise(RwCallback::Failed, rewardType);
    isRewardExist = false;
}

}  // namespace Main::Scripts
