#include "game/money/MoneyPile.h"

#include "engine/physics/Collider.h"
#include "game/money/Money.h"

namespace Main::Scripts {

void MoneyPile::ChangeMoneyToStackMoney() {
    for (const engine::Ref<Money>& money : _monies) {
        if (!money) {
            continue;
        }
        money->TurnIntoStackMoney();
        // Looks stacked, but is still collected note by note.
        if (money->trigger) {
            money->trigger->SetEnabled(true);
        }
    }
}

}  // namespace Main::Scripts
