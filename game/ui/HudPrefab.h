#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Text.h"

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

// What a level scene wires up after building its HUD.
struct HudParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<Tavo::Corrin::UI::UIManager> uiManager;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> inGameUI;
    engine::Ref<Tavo::Corrin::UI::Currency::CurrencyUI> currencyUI;
    engine::Ref<BankUI> bankUI;
    engine::Ref<engine::FloatingJoystick> joystick;
    // The petrol readout: its icon (where flying petrol icons land) and its count.
    engine::Ref<engine::Transform> petrolIcon;
    engine::Ref<engine::Text> petrolText;
};

// The gameplay screen of a level on a screen-space canvas of 1125 x 2436 reference units:
// the joystick area behind everything, the level bar and the money and petrol readouts along
// the top, the bank panel, and the full-screen tap-to-start, fail and success panels. The
// UI manager sits on the root and holds the HUD and the money counter.
HudParts BuildHud(engine::Transform* parent = nullptr);

// The entry of the "MoneyIcon" pool: a small money picture that the counter flies off when
// money is spent.
[[nodiscard]] engine::Prefab MoneyIconPrefab();

}  // namespace Main::Scripts
