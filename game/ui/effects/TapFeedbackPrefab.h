#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
}

namespace Tavo::Corrin::UI::TapFeedback {

class TapFeedbackController;

// One ripple: a round image with its own ripple material.
[[nodiscard]] engine::Prefab TapFeedbackTemplate();

// A full-screen ripple layer under `canvasObject` that draws a ripple wherever a touch
// begins outside play. It takes no pointer itself.
TapFeedbackController& AddTapFeedback(engine::SceneObject& canvasObject);

}  // namespace Tavo::Corrin::UI::TapFeedback
