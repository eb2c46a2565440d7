#include "game/money/GroundID.h"

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/LevelManager.h"

namespace Main::Scripts {

void GroundID::OnCreate() {
    levelComplete_ =
        Tavo::Corrin::SceneManagement::LevelManager::LevelComplete.Subscribe([this] { ResetID(); });
}

void GroundID::SaveOpenedGround() const {
    PlayerPrefKeys::SetOpenedGroundIndex(id, 1);
}

void GroundID::SaveHelper(int32_t helperNo) const {
    PlayerPrefKeys::SetClaimedHelperIndex(id, helperNo, 1);
}

void GroundID::ResetID() const {
    PlayerPrefKeys::SetOpenedGroundIndex(id, 0);
    PlayerPrefKeys::SetRemainMoneyOfGround(id, 0);
}

}  // namespace Main::Scripts
