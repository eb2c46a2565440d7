#include "game/money/HarvestSpeedManager.h"

namespace Main::Scripts {
void HarvestSpeedManager::OnCreate() {}
}  // namespace Main::Scripts
