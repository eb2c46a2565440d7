#include "game/money/HarvestSpeedManager.h"

#include <cmath>

#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/upgrades/PlayerSaveSystem.h"

namespace Main::Scripts {

void HarvestSpeedManager::OnCreate() {
    if (const SaveManager* saveManager = SaveManager::Instance()) {
        fields = saveManager->grounds;
    }
}

void HarvestSpeedManager::OnStart() {
    // The stored level was bought in an earlier run of this scene: its speed-ups are applied
    // again, all at once (a far level must not cost one pass per step).
    const int32_t bought = UpgradeButton::PlayerSaveSystem::GetHarvestSpeedLevel() - 1;
    if (bought > 0) {
        ScaleIntervals(std::pow(1.0 - static_cast<double>(decreasedRate), bought));
    }
}

void HarvestSpeedManager::IncreaseHarvestSpeed() {
    ScaleIntervals(1.0 - static_cast<double>(decreasedRate));
}

void HarvestSpeedManager::ScaleIntervals(double factor) {
    for (const engine::Ref<GroundID>& ground : fields) {
        const UnlockableFieldController* field =
            ground ? ground->_unlockableFieldController.get() : nullptr;
        SpawnMoney* spawner = field ? field->spawnPoint.get() : nullptr;
        if (spawner) {
            spawner->moneyInHowManySecond =
                static_cast<float>(spawner->moneyInHowManySecond * factor);
        }
    }
}

}  // namespace Main::Scripts
