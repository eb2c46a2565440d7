#pragma once

#include "game/upgrades/UpgradeWorldController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

// The station that pops up the upgrade panel with the skill buttons.
class PlayerUpgradeWorldController : public UpgradeWorldController {
public:
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override;

private:
    void ScalePanel(float to, float seconds, bool popUp) const;
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
