#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"

#include "engine/core/Transform.h"
#include "engine/graphics/BlendShapeRenderer.h"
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

    // Tweens the weight of one target shape (by index, or by name) from its current value to
    // endValue (0 .. 1). A target the mesh lacks gives a tween that changes nothing. The
    // renderer is the tween's target.
    static engine::TweenHandle DOBlendShape(engine::BlendShapeRenderer& renderer, int index,
                                            float endValue, float duration);
    static engine::TweenHandle DOBlendShape(engine::BlendShapeRenderer& renderer,
                                            std::string_view name, float endValue, float duration);

    // Tweens where a virtual camera sits from its follow target (its follow offset): the
    // whole offset; from a given start; or only its height. The camera is the tween's target.
    static engine::TweenHandle DOCameraOffSet(engine::VirtualCamera& camera, glm::vec3 endValue,
                                              float duration);
    static engine::TweenHandle DOCameraOffSet(engine::VirtualCamera& camera, glm::vec3 startValue,
                                              glm::vec3 endValue, float duration);
    static engine::TweenHandle DOCameraOffSet(engine::VirtualCamera& camera, float endHeight,
                                              float duration);

    // Tweens where a virtual camera aims from its lookAt target (its lookAt offset): to
    // endValue, or from a given start.
    static engine::TweenHandle DOCameraAimOffSet(engine::VirtualCamera& camera, glm::vec3 endValue,
                                                 float duration);
    static engine::TweenHandle DOCameraAimOffSet(engine::VirtualCamera& camera,
                                                 glm::vec3 startValue, glm::vec3 endValue,
                                                 float duration);
};

}  // namespace Tavo::Corrin
