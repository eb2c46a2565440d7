#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/FloatingJoystick.h"

namespace Tavo::Corrin::UI {
class UIManager;
}
namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}
namespace Tavo::Corrin::UI::Currency {
class CurrencyUI;
}

namespace Main::Scripts {

class BankUI;
class PetrolUI;

// What a level scene wires up after building its HUD.
struct HudParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<Tavo::Corrin::UI::UIManager> uiManager;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> inGameUI;
    engine::Ref<Tavo::Corrin::UI::Currency::CurrencyUI> currencyUI;
    engine::Ref<BankUI> bankUI;
    engine::Ref<PetrolUI> petrolUI;
    engine::Ref<engine::FloatingJoystick> joystick;
};

// The gameplay screen of a level on a screen-space canvas ("UISystems") with the in-game
// screen ("InGameUI") below it: the joystick area behind everything, the money readout, the
// level bar and the petrol readout along the top, the bank panel, and the full-screen
// tap-to-start, fail and success panels. The UI manager sits on the canvas and holds the HUD
// and the money counter.
//
// Call it while a scene or prefab build is open: the components are created when the build
// ends, with every reference in place. The money and petrol readouts stay on screen while a
// modal screen is open: the counters that the modal screens hide hold no visible part.
HudParts BuildHud(engine::Transform* parent = nullptr);

}  // namespace Main::Scripts
