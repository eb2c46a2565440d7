#include "game/money/UnlockableFieldController.h"

namespace Main::Scripts {
void UnlockableFieldController::OnCreate() {}
void UnlockableFieldController::OnStart() {}
}  // namespace Main::Scripts
