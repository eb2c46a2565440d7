#include "game/levels/StickmanTakeFlightController.h"

namespace Cutscene {

void StickmanTakeFlightController::PlayAnim() {}

}  // namespace Cutscene
