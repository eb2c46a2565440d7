#pragma once

#include "game/helpers/HelperPrefab.h"

namespace Main::Scripts {

class Bank;
class HelperStateMachine;
class UnlockableFieldController;

// The world prize's helper, built in a scene that is already running: a helper standing at
// normal.position, awake from the start (no sleeping look, sign, fill bar or prompt), that
// walks twice as fast as a normal helper and carries twice normal.capacity notes. It wears
// gold and stands taller, so the player sees it is the prize. It harvests `field` and
// delivers to `bank`; with no bank it fills its stack and waits, as a helper does whose bank
// cannot be reached.
HelperStateMachine& BuildSuperHelper(const HelperSetup& normal, UnlockableFieldController& field,
                                     Bank* bank);

}  // namespace Main::Scripts
