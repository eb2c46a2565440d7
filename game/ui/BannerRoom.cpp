#include "game/ui/BannerRoom.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"
#include "game/services/BannerCanvas.h"
#include "game/services/RwManager.h"

namespace Main::Scripts {

void BannerRoom::OnUpdate() {
    const RwManager* ads = RwManager::Instance();
    const float room = ads && ads->IsBannerShown() ? BannerCanvas::kHeight : 0.0f;
    // A finger held on the joystick keeps its ring where it went down: the layout changes
    // between touches.
    if (room == room_ ||
        sceneObject().world().System<engine::InputSystem>().state().pointerHeld()) {
        return;
    }
    room_ = room;
    if (auto* rect = sceneObject().GetComponent<engine::UiRect>()) {
        // Stretched from the strip's top edge to the top of the screen.
        rect->SetSizeDelta({0.0f, -room});
        rect->SetAnchoredPosition({0.0f, room * 0.5f});
    }
}

}  // namespace Main::Scripts
