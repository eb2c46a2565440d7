#include "game/framework/utils/TweenExtension.h"

#include <cmath>

namespace Tavo::Corrin {
namespace {

constexpr float kStep = 0.3f;
constexpr float kLean = 15.0f;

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
    const glm::vec3 startScale = transform.localScale();
    const glm::vec3 startEuler = transform.localEulerAngles();
    // The x and z scale that keep the volume while y is squashed or stretched.
    const float bumpXZ = std::sqrt(1.0f / bumpH);
    const float stretchXZ = std::sqrt(1.0f / stretchH);
    const glm::vec3 squashed{bumpXZ, bumpH, bumpXZ};
    const glm::vec3 stretched{stretchXZ, stretchH, stretchXZ};
    const glm::vec3 toEnd = endValue - transform.position();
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
    jump.Insert(takeOff, linear(Tweens::Jump(transform, endValue, jumpPower, 1, duration)));
    jump.Insert(takeOff + 0.25f * duration, linear(Tweens::Scale(transform, startScale, kStep)));
    jump.Insert(takeOff + 0.25f * duration,
                linear(Tweens::LocalRotate(transform, -kLean * side, 0.5f * duration)));
    jump.Insert(takeOff + 0.5f * duration, linear(Tweens::Scale(transform, stretched, kStep)));
    jump.Insert(takeOff + duration, linear(Tweens::Scale(transform, squashed, kStep)));
    jump.Insert(takeOff + duration,
                Tweens::LocalRotate(transform, startEuler, kStep).SetEase(engine::Ease::OutCubic));
    jump.Append(linear(Tweens::Scale(transform, startScale, kStep)));
    jump.SetTarget(&transform);
    return jump;
}

}  // namespace Tavo::Corrin
