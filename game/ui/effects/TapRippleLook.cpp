/*
 * Copies the ripple material's radius and colour onto the round image every frame, as scale and
 * fading alpha.
 */
#include "game/ui/effects/TapRippleLook.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "game/ui/effects/TapFeedback.h"

namespace Tavo::Corrin::UI::TapFeedback {

void TapRippleLook::OnCreate() {
    if (!material) {
        material = sceneObject().GetComponent<engine::UiMaterial>();
    }
}

void TapRippleLook::OnLateUpdate() {
    if (!material || !image) {
        return;
    }
    const float radius = std::clamp(material->GetFloat(TapFeedback::kRadius), 0.0f, 1.0f);
    const glm::vec4 color = material->GetColor(TapFeedback::kColor);
    // At radius 0.5 with a colour alpha of 1, the image has alpha 0.425 and half its size; at
    // radius 1 it is fully transparent.
    image->color = glm::vec4(glm::vec3(color), color.a * startAlpha * (1.0f - radius));
    image->transform().SetLocalScale(glm::vec3(radius, radius, 1.0f));
}

}  // namespace Tavo::Corrin::UI::TapFeedback
