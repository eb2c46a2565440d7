/*
 * Passes the open or waiting state on to a button or a trigger object, as isButton selects; unset
 * references are skipped.
 */
#include "game/rewards/spinner/SpinnerBtn.h"

#include "engine/core/SceneObject.h"
#include "game/ui/buttons/BetterButton.h"

void SpinnerBtn::SetOfferOpen(bool open) {
    if (isButton) {
        if (Main::Scripts::BetterButton* button = targetBtn.get()) {
            button->SetInteractable(open);
        }
    } else if (unlockTrigger) {
        unlockTrigger->SetActive(open);
    }
}
