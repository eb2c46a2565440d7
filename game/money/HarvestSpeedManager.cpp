#include "game/money/HarvestSpeedManager.h"

#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"

namespace Main::Scripts {

void HarvestSpeedManager::OnCreate() {
    if (const SaveManager* saveManager = SaveManager::Instance()) {
        fields = saveManager->grounds;
    }
}

void HarvestSpeedManager::IncreaseHarvestSpeed() {
    for (const engine::Ref<GroundID>& ground : fields) {
        const UnlockableFieldController* field =
            ground ? ground->_unlockableFieldController.get() : nullptr;
        SpawnMoney* spawner = field ? field->spawnPoint.get() : nullptr;
        if (spawner) {
            spawner->moneyInHowManySecond -= spawner->moneyInHowManySecond * decreasedRate;
        }
    }
}

}  // namespace Main::Scripts
