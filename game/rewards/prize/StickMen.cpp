/*
 * Slides two figures from their rest positions to their targets and back again. Remember has to
 * run while they stand at rest, because Restore returns them to whatever it last recorded.
 */
#include "game/rewards/prize/StickMen.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
namespace {

// The right figure follows the left one by this many seconds.
constexpr float kRightFigureLag = 0.2f;

}  // namespace

void StickMen::Remember() {
    if (leftStickMan) {
        _leftStickManDefaultPosition = leftStickMan->localPosition();
    }
    if (rightStickMan) {
        _rightStickManDefaultPosition = rightStickMan->localPosition();
    }
}

void StickMen::SlideIn(float delay, std::function<void()> onRightArrived) {
    if (leftStickMan && leftStickManTarget) {
        engine::Tweens::LocalMove(*leftStickMan, leftStickManTarget->localPosition(),
                                  stickManDuration)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay);
    }
    // With no delay and the default duration the right figure arrives after 0.2 + 0.5 = 0.7
    // seconds, and the callback runs then.
    if (rightStickMan && rightStickManTarget) {
        engine::TweenHandle right =
            engine::Tweens::LocalMove(*rightStickMan, rightStickManTarget->localPosition(),
                                      stickManDuration)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(delay + kRightFigureLag);
        if (onRightArrived) {
            right.OnComplete(std::move(onRightArrived));
        }
    } else if (onRightArrived) {
        // With no right figure or target there is no tween to wait for, so the callback runs at
        // once, without the delay.
        onRightArrived();
    }
}

void StickMen::Restore() {
    if (leftStickMan) {
        // A slide still running would move the figure away again after its position is set.
        engine::Tweens::Kill(*leftStickMan);
        leftStickMan->SetLocalPosition(_leftStickManDefaultPosition);
    }
    if (rightStickMan) {
        engine::Tweens::Kill(*rightStickMan);
        rightStickMan->SetLocalPosition(_rightStickManDefaultPosition);
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
