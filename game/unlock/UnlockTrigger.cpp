#include "game/unlock/UnlockTrigger.h"

namespace Main::Scripts::GamePlay::InteractionTriggers {
void UnlockTrigger::OnCreate() {}
void UnlockTrigger::OnStart() {}
void UnlockTrigger::OnEnable() {}
void UnlockTrigger::OnDisable() {}
void UnlockTrigger::OnUpdate() {}
}  // namespace Main::Scripts::GamePlay::InteractionTriggers
