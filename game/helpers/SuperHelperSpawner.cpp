/*
 * Turns each request raised by the field into one BuildSuperHelper call.
 */
#include "game/helpers/SuperHelperSpawner.h"

#include "game/bank/Bank.h"
#include "game/helpers/SuperHelperPrefab.h"
#include "game/money/UnlockableFieldController.h"

namespace Main::Scripts {

void SuperHelperSpawner::OnCreate() {
    // The field must be set before creation, or no request is ever heard.
    UnlockableFieldController* requester = field.get();
    if (!requester) {
        return;
    }
    requested_ =
        requester->OnSuperHelperRequested.Subscribe([self = engine::Ref<SuperHelperSpawner>(this)] {
            if (SuperHelperSpawner* spawner = self.get()) {
                spawner->Spawn();
            }
        });
}

void SuperHelperSpawner::Spawn() {
    // An empty bank is passed on as null.
    if (UnlockableFieldController* target = field.get()) {
        BuildSuperHelper(normal, *target, bank.get());
    }
}

}  // namespace Main::Scripts
