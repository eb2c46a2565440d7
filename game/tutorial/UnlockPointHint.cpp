/*
 * Decides in each update whether the hand hint for the first field's unlock point is due, and
 * tells FtueUI only when that answer changes. Wanted() works out the answer, shown_ remembers the
 * last one, and OnUpdate() ends the component's work once the ground is open.
 */
#include "game/tutorial/UnlockPointHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/save/GameEconomy.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/player/Player.h"
#include "game/tutorial/FtueUI.h"
#include "game/tutorial/PathFtue.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/GroundPayment.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::Tutorial {
namespace {

// Standing this close to the point, the player has found it.
constexpr float kFound = 1.2f;

}  // namespace

void UnlockPointHint::OnUpdate() {
    const bool wanted = Wanted();
    if (wanted != shown_) {
        shown_ = wanted;
        if (FtueUI* hints = FtueUI::Instance()) {
            hints->DragFtue(wanted);
        }
    }
    // Comes after the switch above: Wanted() is false for an opened ground, so the hint is
    // withdrawn before updates stop.
    if (ground && ground->IsOpened()) {
        SetEnabled(false);
    }
}

bool UnlockPointHint::Wanted() const {
    const GroundID* place = ground.get();
    const Player* player = Player::Instance();
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    const auto* hud = ui ? ui->InGameUI.get() : nullptr;
    if (!place || !point || !player || !hud || !hud->isStarted || place->IsOpened()) {
        return false;
    }
    const UnlockSystem::Unlockable* payment = PaymentOf(*place);
    if (!payment || payment->requirements.empty()) {
        return false;
    }
    // Only the ground distance counts, not height: 0.9 off in both x and z is about 1.27, still
    // beyond kFound.
    const glm::vec3 offset = player->transform().position() - point->transform().position();
    return Tavo::Corrin::GameEconomy::PlayerMoney() >= payment->requirements.front().Remaining() &&
           glm::length(glm::vec2(offset.x, offset.z)) > kFound;
}

}  // namespace Main::Scripts::Tutorial
