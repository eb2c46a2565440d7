#pragma once

#include <deque>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Curve.h"
#include "game/ui/effects/TapFeedback.h"

namespace Tavo::Corrin::UI::TapFeedback {

// Draws a ripple wherever a touch begins while no level is being played (menus, the tap to
// start). Ten ripples, built once as children, are used in turn: a tap while all ten still
// grow takes the oldest one away to the new point.
class TapFeedbackController : public engine::Component {
public:
    static constexpr int kRippleCount = 10;

    // Plays the next ripple at a screen point (pixels).
    void PlayParticle(glm::vec2 screenPosition);
    // Gives every ripple the controller's colour, curve, time and size again.
    void UpdateParticles();

    float animationTime = 1.0f;
    float size = 300.0f;
    engine::Curve timeCurve = engine::Curve::Linear();
    // The ripple template: a UI rectangle with a TapFeedback and a UiMaterial.
    engine::Prefab tapFeedback;
    glm::u8vec4 particleColor{255, 255, 255, 255};

    std::deque<engine::Ref<TapFeedback>> particleQueue;
    std::vector<engine::Ref<TapFeedback>> particleList;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Apply(TapFeedback& ripple) const;
};

}  // namespace Tavo::Corrin::UI::TapFeedback
