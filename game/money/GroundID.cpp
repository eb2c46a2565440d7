/*
 * Reads and writes one ground's stored progress under its id, so the id must be set before any of
 * these calls. Completing a level resets that progress through the subscription made in OnCreate.
 */
#include "game/money/GroundID.h"

#include "engine/core/SceneObject.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/LevelManager.h"
#include "game/money/UnlockableFieldController.h"
#include "game/unlock/ExpandController.h"

namespace Main::Scripts {

void GroundID::OnCreate() {
    levelComplete_ =
        Tavo::Corrin::SceneManagement::LevelManager::LevelComplete.Subscribe([this] { ResetID(); });
}

ExpandController* GroundID::ExpandController() const {
    // The method's name hides the type here, so the class keyword is needed to name the type.
    return sceneObject().GetComponent<class ExpandController>();
}

void GroundID::SaveOpenedGround() const {
    PlayerPrefKeys::SetOpenedGroundIndex(id, 1);
}

void GroundID::SaveHelper(int32_t helperNo) const {
    PlayerPrefKeys::SetClaimedHelperIndex(id, helperNo, 1);
}

bool GroundID::IsOpened() const {
    if (PlayerPrefKeys::GetGroundIsOpened(id) == 1) {
        return true;
    }
    const UnlockableFieldController* field = _unlockableFieldController.get();
    return field && field->isOpenedBefore;
}

// Claimed helpers are stored under separate keys and are left as they are.
void GroundID::ResetID() const {
    PlayerPrefKeys::SetOpenedGroundIndex(id, 0);
    PlayerPrefKeys::SetRemainMoneyOfGround(id, 0);
    PlayerPrefKeys::SetRemainPetrolOfGround(id, 0);
}

}  // namespace Main::Scripts
