#include "game/unlock/ExpandController.h"

namespace Main::Scripts {
void ExpandController::OnCreate() {}
void ExpandController::OnStart() {}
}  // namespace Main::Scripts
