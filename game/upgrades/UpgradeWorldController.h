#pragma once

#include "engine/core/Component.h"
#include "game/player/IInteractable.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

// A world upgrade station that the character stands on to get its reward.
// To be completed: for now only the contact entry points the character's routing calls.
class UpgradeWorldController : public engine::Component, public IInteractable {
public:
    void OnInteractEnter() override {}
    // Every physics step while the character's trigger overlaps the pad.
    virtual void OnInteractStay() {}
    // The overlap ended.
    virtual void OnInteractExit() {}
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
