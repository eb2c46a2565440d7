/*
 * Pulses the model of a single stack link and removes the link from the world on request.
 */
#include "game/player/StackObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Main::Scripts {
namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseHalf = 0.15f;

}  // namespace

void StackObject::CollectAnimation(float delay) {
    engine::Transform* model = modelHolder.get();
    if (!model) {
        return;
    }
    // The two steps run one after the other, 0.15 seconds each: with a delay of 0.2 the model is
    // back at scale 1 after 0.5 seconds.
    engine::Tweens::Sequence()
        .Append(
            engine::Tweens::Scale(*model, kPulseScale, kPulseHalf).SetEase(engine::Ease::InQuart))
        .Append(engine::Tweens::Scale(*model, 1.0f, kPulseHalf).SetEase(engine::Ease::OutQuart))
        .SetDelay(delay)
        .SetTarget(model);
}

void StackObject::Pop() {
    sceneObject().world().Destroy(sceneObject());
}

}  // namespace Main::Scripts
