/*
 * Raises the click event for a tap, provided the helper is active.
 */
#include "game/upgrades/ButtonRaycastHelper.h"

namespace Main::Scripts::UpgradeButton {

void ButtonRaycastHelper::OnPointerClick(const engine::PointerEventData& /*data*/) {
    if (_isActive) {
        _onClickEvent.Raise();
    }
}

}  // namespace Main::Scripts::UpgradeButton
