#include "game/unlock/Unlockable.h"

namespace Main::Scripts::UnlockSystem {
bool Unlockable::Spend(RequirementType, int32_t) {
    return false;
}
}  // namespace Main::Scripts::UnlockSystem
