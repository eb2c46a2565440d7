/*
 * Builds the ripple template and the layer that plays it. The ripple's root holds the rectangle,
 * the material and TapFeedback, which writes to that material; TapRippleLook reads it back and
 * draws the result on the child ring. AddTapFeedback wraps a configured controller in its own
 * prefab and instantiates it under the canvas.
 */
#include "game/ui/effects/TapFeedbackPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"
#include "game/ui/effects/TapFeedback.h"
#include "game/ui/effects/TapFeedbackController.h"
#include "game/ui/effects/TapRippleLook.h"

namespace Tavo::Corrin::UI::TapFeedback {
namespace {

constexpr const char* kRippleEffect = "TapRipple";
constexpr float kRippleSeconds = 0.6f;

// Anchors on the parent's opposite corners with no extra size make the rectangle follow the
// parent's size.
engine::UiRect& Stretched(engine::SceneObject& object) {
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Fast at first, settling at its full size.
engine::Curve RippleCurve() {
    return engine::Curve{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

}  // namespace

engine::Prefab TapFeedbackTemplate() {
    return {"Ripple", [](engine::SceneObject& root) {
                root.AddComponent<engine::UiRect>();
                root.AddComponent<engine::UiMaterial>().effect = kRippleEffect;
                root.AddComponent<TapFeedback>();
                engine::SceneObject& ring = root.world().CreateObject("Ring", &root.transform());
                // The ring takes its full size from the root, which SetLength sizes, so only its
                // scale has to change while it grows.
                Stretched(ring);
                auto& image = ring.AddComponent<engine::Image>();
                image.sprite = "circle";
                // The ring must not catch touches meant for the controls beneath it.
                image.raycastTarget = false;
                // Only the image is set here; TapRippleLook::OnCreate finds the material on the
                // root by itself.
                root.AddComponent<TapRippleLook>().image = image;
            }};
}

TapFeedbackController& AddTapFeedback(engine::SceneObject& canvasObject) {
    // Built as one piece, so the controller makes its ripples once it is fully set up.
    const engine::Prefab layer{"TapFeedback", [](engine::SceneObject& root) {
                                   Stretched(root);
                                   auto& controller = root.AddComponent<TapFeedbackController>();
                                   // Without a template the controller's OnCreate logs an error
                                   // and makes no ripples.
                                   controller.tapFeedback = TapFeedbackTemplate();
                                   controller.particleColor = {255, 247, 220, 255};
                                   controller.animationTime = kRippleSeconds;
                                   controller.timeCurve = RippleCurve();
                               }};
    engine::SceneObject& built = canvasObject.world().Instantiate(layer, &canvasObject.transform());
    return *built.GetComponent<TapFeedbackController>();
}

}  // namespace Tavo::Corrin::UI::TapFeedback
