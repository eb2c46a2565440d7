#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Tavo::Corrin {

// Ready-made animations on top of the tweens.
class TweenExtension {
public:
    // Fades a graphic's alpha from its current value to `alpha`, leaving red, green and blue
    // as they are. The graphic is the tween's target, so killing its tweens stops the fade.
    static engine::TweenHandle DOAlpha(engine::Graphic& graphic, float alpha, float duration);

    // A squash-and-stretch hop to endValue: squash (bumpH high), stretch (stretchH high) and
    // lean towards the jump, one jump of height jumpPower over `duration` seconds, lean back,
    // stretch and squash on landing, then back to the starting scale. The sequence targets
    // the transform and plays at once.
    static engine::Sequence DOFancyJump(engine::Transform& transform, glm::vec3 endValue,
                                        float jumpPower, float duration, float bumpH,
                                        float stretchH);
};

}  // namespace Tavo::Corrin
