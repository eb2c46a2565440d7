#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/player/IInteractable.h"

namespace Main::Scripts::UpgradeButton {
class UpgradeButtonManager;
}

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

class PadRing;

// A pad in the world that opens when the player stops on it with no finger on the screen:
// its ring fills over one second, then the station opens. Touching the joystick or walking
// off empties the ring and closes the station.
class UpgradeWorldController : public engine::Component, public IInteractable {
public:
    // Scene values.
    engine::Ref<engine::SceneObject> _cam;
    engine::Ref<PadRing> _fill;
    engine::Ref<UpgradeButton::UpgradeButtonManager> _upgradeUI;
    std::string lerpTweenId = "lerpTween";

    void OnInteractEnter() override {}
    // Every physics step while the player's trigger overlaps the pad.
    virtual void OnInteractStay();
    // The overlap ended, or the joystick moved.
    virtual void OnInteractExit();
    virtual void OnOpen() {}
    virtual void OnClose() {}

    // Closed since it was last used: the next still stand starts a fill.
    [[nodiscard]] bool isKilled() const { return _isKilled; }

private:
    engine::Routine FillRoutine();

    engine::RoutineHandle _fillCoroutine;
    bool _isKilled = false;
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
