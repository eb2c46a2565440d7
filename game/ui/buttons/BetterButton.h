#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Main::Scripts {

// A button with a breathing animation, a press pulse with haptics, and overlays that grey it
// out while it cannot be pressed. `immediatlyNonInterectable` forces the non-pressable look
// and state whatever the owner asks for.
class BetterButton : public engine::Component {
public:
    // The button on the same object, found the first time it is needed; null without one.
    [[nodiscard]] engine::Button* Btn();

    // Keep the subscription: the handler stays while it lives.
    [[nodiscard]] engine::Subscription AddListener(std::function<void()> action);
    static void RemoveListener(engine::Subscription& listener) { listener.Reset(); }
    void RemoveAllListener();

    // The button's own pressable state.
    [[nodiscard]] bool interactable();
    // Pressable when `value` and not forced off; the overlays show while it is not.
    void SetInteractable(bool value);
    // Shows (true) or hides (false) the overlays; the pressable state follows at the next
    // SetInteractable.
    void SetImmediatlyNonInterectable(bool active);

    // Breathes between scale 1 and maxScale, one way per `duration`, for ever.
    void StartAnimation();
    // A rigid haptic pulse and one swell to maxScale and back over `duration`.
    void PressAnimation();
    void StopAnimation();

    std::vector<engine::Ref<engine::Image>> interactableOverlayImage;
    float duration = 1.0f;
    glm::vec3 maxScale{1.1f, 1.1f, 1.1f};
    bool immediatlyNonInterectable = false;

private:
    void ShowOverlays(bool show);
    // Stops any tween on the button and puts it back to scale 1.
    void ResetScale();

    engine::Ref<engine::Button> btn;
};

}  // namespace Main::Scripts
