/*
 * Finds the Unlockable a ground is paid through, looking at its field first and its expansion
 * second.
 */
#include "game/unlock/GroundPayment.h"

#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {

UnlockSystem::Unlockable* PaymentOf(const GroundID& ground) {
    // A ground with a field does not fall through to its expansion, even when the field's
    // unlockable is null.
    if (const auto* field = ground._unlockableFieldController.get()) {
        return field->unlockable.get();
    }
    const ExpandController* expansion = ground.ExpandController();
    return expansion ? expansion->unlockable.get() : nullptr;
}

}  // namespace Main::Scripts
