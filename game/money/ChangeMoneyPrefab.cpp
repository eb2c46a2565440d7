/*
 * Copies one note value onto the unlock points below its object, overwriting whatever value each
 * had; with none found, nothing changes.
 */
#include "game/money/ChangeMoneyPrefab.h"

#include "engine/core/SceneObject.h"
#include "game/unlock/UnlockTrigger.h"

namespace Main::Scripts {

void ChangeMoneyPrefab::ChangeMoneyValue() const {
    using GamePlay::InteractionTriggers::UnlockTrigger;
    for (UnlockTrigger* point :
         sceneObject().GetComponentsInChildren<UnlockTrigger>(/*includeInactive=*/true)) {
        point->moneyValue = moneyValue;
    }
}

}  // namespace Main::Scripts
