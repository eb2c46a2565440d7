/*
 * Wraps values of graphics, transforms, blend shapes and virtual cameras in tweens. Outside the
 * hop, a tween is built from a getter and a setter that hold a reference to the animated object,
 * so that object must outlive the tween or have its tweens killed first. Overloads that take a
 * start value or a shape name do that step at once and hand over to the plain ones.
 */
#include "game/framework/utils/TweenExtension.h"

#include <cmath>

namespace Tavo::Corrin {
namespace {

// Seconds each squash, stretch and first lean of the hop takes; the counter-lean in the air is
// timed by the jump's duration instead.
constexpr float kStep = 0.3f;
constexpr float kLean = 15.0f;

// Tweens one of the camera's offsets; the camera is the target.
engine::TweenHandle TweenOffset(engine::VirtualCamera& camera,
                                glm::vec3 engine::VirtualCamera::*offset, glm::vec3 endValue,
                                float duration) {
    return engine::Tweens::To([&camera, offset] { return camera.*offset; },
                              [&camera, offset](glm::vec3 value) { camera.*offset = value; },
                              endValue, duration, &camera);
}

}  // namespace

engine::TweenHandle TweenExtension::DOAlpha(engine::Graphic& graphic, float alpha, float duration) {
    return engine::Tweens::To([&graphic] { return graphic.alpha(); },
                              [&graphic](float value) { graphic.SetAlpha(value); }, alpha, duration,
                              &graphic);
}

engine::Sequence TweenExtension::DOFancyJump(engine::Transform& transform, glm::vec3 endValue,
                                             float jumpPower, float duration, float bumpH,
                                             float stretchH) {
    using engine::Tweens;
    // Taken before any step runs, because the last steps must return to the scale and angles the
    // transform had at the call.
    const glm::vec3 startScale = transform.localScale();
    const glm::vec3 startEuler = transform.localEulerAngles();
    // The x and z scale that keep the volume while y is squashed or stretched.
    const float bumpXZ = std::sqrt(1.0f / bumpH);
    // A stretchH of 1.5625 gives 0.8, and 0.8 * 0.8 * 1.5625 is 1. Both heights must be above 0,
    // or the root is not a finite number.
    const float stretchXZ = std::sqrt(1.0f / stretchH);
    const glm::vec3 squashed{bumpXZ, bumpH, bumpXZ};
    const glm::vec3 stretched{stretchXZ, stretchH, stretchXZ};
    const glm::vec3 toEnd = endValue - transform.position();
    // The axis to lean about is at right angles to up and to the path, so it is zero for a jump
    // straight along up. A zero toEnd is kept from normalize, which would give not-a-number.
    const glm::vec3 side = glm::length(toEnd) > 0.0f
                               ? glm::cross(transform.up(), glm::normalize(toEnd))
                               : glm::vec3(0);
    const float takeOff = 2.0f * kStep;

    // Every step is linear unless it says otherwise.
    auto linear = [](engine::TweenHandle tween) { return tween.SetEase(engine::Ease::Linear); };
    engine::Sequence jump = Tweens::Sequence();
    jump.Insert(0.0f, linear(Tweens::Scale(transform, squashed, kStep)));
    jump.Insert(kStep, linear(Tweens::Scale(transform, stretched, kStep)));
    jump.Insert(kStep,
                Tweens::LocalRotate(transform, kLean * side, kStep).SetEase(engine::Ease::InCubic));
    // With a duration of 2 the jump runs from 0.6 to 2.6, the starting scale returns from 1.1 to
    // 1.4, the counter-lean runs from 1.1 to 2.1, the second stretch from 1.6 to 1.9 and the
    // landing squash from 2.6 to 2.9.
    jump.Insert(takeOff, linear(Tweens::Jump(transform, endValue, jumpPower, 1, duration)));
    jump.Insert(takeOff + 0.25f * duration, linear(Tweens::Scale(transform, startScale, kStep)));
    jump.Insert(takeOff + 0.25f * duration,
                linear(Tweens::LocalRotate(transform, -kLean * side, 0.5f * duration)));
    jump.Insert(takeOff + 0.5f * duration, linear(Tweens::Scale(transform, stretched, kStep)));
    jump.Insert(takeOff + duration, linear(Tweens::Scale(transform, squashed, kStep)));
    jump.Insert(takeOff + duration,
                Tweens::LocalRotate(transform, startEuler, kStep).SetEase(engine::Ease::OutCubic));
    // Append starts after the landing squash ends, so the whole sequence lasts duration plus 1.2
    // seconds.
    jump.Append(linear(Tweens::Scale(transform, startScale, kStep)));
    jump.SetTarget(&transform);
    return jump;
}

engine::TweenHandle TweenExtension::DOBlendShape(engine::BlendShapeRenderer& renderer, int index,
                                                 float endValue, float duration) {
    return engine::Tweens::To(
        [&renderer, index] { return renderer.GetBlendShapeWeight(index); },
        [&renderer, index](float weight) { renderer.SetBlendShapeWeight(index, weight); }, endValue,
        duration, &renderer);
}

engine::TweenHandle TweenExtension::DOBlendShape(engine::BlendShapeRenderer& renderer,
                                                 std::string_view name, float endValue,
                                                 float duration) {
    // The name is looked up once, here; the tween then works by index.
    return DOBlendShape(renderer, renderer.GetBlendShapeIndex(name), endValue, duration);
}

engine::TweenHandle TweenExtension::DOCameraOffSet(engine::VirtualCamera& camera,
                                                   glm::vec3 endValue, float duration) {
    return TweenOffset(camera, &engine::VirtualCamera::followOffset, endValue, duration);
}

engine::TweenHandle TweenExtension::DOCameraOffSet(engine::VirtualCamera& camera,
                                                   glm::vec3 startValue, glm::vec3 endValue,
                                                   float duration) {
    // Set before the tween exists, so its getter reads startValue as the value to start from.
    camera.followOffset = startValue;
    return DOCameraOffSet(camera, endValue, duration);
}

engine::TweenHandle TweenExtension::DOCameraOffSet(engine::VirtualCamera& camera, float endHeight,
                                                   float duration) {
    // Only y is read and written, so x and z can be changed by others while the height moves.
    return engine::Tweens::To([&camera] { return camera.followOffset.y; },
                              [&camera](float height) { camera.followOffset.y = height; },
                              endHeight, duration, &camera);
}

engine::TweenHandle TweenExtension::DOCameraAimOffSet(engine::VirtualCamera& camera,
                                                      glm::vec3 endValue, float duration) {
    return TweenOffset(camera, &engine::VirtualCamera::lookAtOffset, endValue, duration);
}

engine::TweenHandle TweenExtension::DOCameraAimOffSet(engine::VirtualCamera& camera,
                                                      glm::vec3 startValue, glm::vec3 endValue,
                                                      float duration) {
    camera.lookAtOffset = startValue;
    return DOCameraAimOffSet(camera, endValue, duration);
}

}  // namespace Tavo::Corrin
