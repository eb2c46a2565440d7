#include "game/levels/StickmanTakeFlightController.h"

#include "game/levels/UIManager.h"

namespace Cutscene {

void StickmanTakeFlightController::PlayAnim() {
    StartRoutine(TakeOff());
}

engine::Routine StickmanTakeFlightController::TakeOff() {
    co_await engine::NextFrame();
    if (auto* ui = Tavo::Corrin::UI::UIManager::Instance()) {
        ui->SuccessGame();
    }
}

}  // namespace Cutscene
