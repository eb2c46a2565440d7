/*
 * Animates a row of dots and colours them by position. OnCreate records the child rectangles,
 * their images and their starting places in three parallel lists; Animate then loops forever,
 * sliding dot 0 along the row while the others hop one after another. OnLateUpdate recolours each
 * dot from its current place, independently of the routine.
 */
#include "game/ui/loading/LoadingSphereAnimation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Tavo::Corrin::UI {

void LoadingSphereAnimation::OnCreate() {
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->sceneObject().GetComponent<engine::UiRect>();
        if (!rect) {
            continue;
        }
        rectTransforms.emplace_back(rect);
        // Stored even when the child has no image, so one index means the same dot in all three
        // lists.
        rectTransformImages.emplace_back(child->sceneObject().GetComponent<engine::Image>());
        rectTransformStartPos.push_back(rect->anchoredPosition());
    }
    if (rectTransformStartPos.empty()) {
        return;
    }
    // Relies on the children being ordered left to right; the first and last give the row's ends.
    maxDistance = rectTransformStartPos.back().x - rectTransformStartPos.front().x;
    StartRoutine(Animate());
}

engine::Routine LoadingSphereAnimation::Animate() {
    co_await engine::NextFrame();
    const size_t n = rectTransforms.size();
    const float step = 1.0f / speed;
    // With 5 dots at 5 hops per second a step is 0.2 s and the slide lasts 1 s, while the 4 hops
    // take about 0.8 s. The slide is therefore still under way when the return begins.
    const float round = static_cast<float>(n) * step;
    while (true) {
        SlideFirstDot(rectTransformStartPos.back(), round);
        for (size_t i = 1; i < n; ++i) {
            co_await Hop(i, rectTransformStartPos[i - 1], kJumpHeight, step);
        }
        SlideFirstDot(rectTransformStartPos.front(), round);
        // Dots return in reverse order, the last mover first. Stopping at 1 leaves out dot 0 and
        // keeps the unsigned index from wrapping.
        for (size_t i = n - 1; i >= 1; --i) {
            co_await Hop(i, rectTransformStartPos[i], -kJumpHeight, step);
        }
        // With a single dot neither loop runs, and this wait alone keeps the endless loop from
        // blocking the frame.
        co_await engine::NextFrame();
    }
}

void LoadingSphereAnimation::SlideFirstDot(glm::vec2 to, float seconds) {
    engine::UiRect* dot = rectTransforms.front().get();
    if (!dot) {
        return;
    }
    // The slide back replaces a slide still under way rather than fighting it.
    slide_.Kill();
    slide_ =
        engine::Tweens::To([dot] { return dot->anchoredPosition(); },
                           [dot](glm::vec2 p) { dot->SetAnchoredPosition(p); }, to, seconds, dot);
}

engine::TweenHandle LoadingSphereAnimation::Hop(size_t dot, glm::vec2 to, float height,
                                                float seconds) const {
    engine::UiRect* rect = rectTransforms[dot].get();
    if (!rect) {
        return {};
    }
    return engine::Tweens::ToJump([rect] { return rect->anchoredPosition(); },
                                  [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }, to, height,
                                  1, seconds, rect);
}

void LoadingSphereAnimation::OnLateUpdate() {
    if (rectTransformStartPos.empty()) {
        return;
    }
    const float lastX = rectTransformStartPos.back().x;
    for (size_t i = 0; i < rectTransforms.size(); ++i) {
        const engine::UiRect* rect = rectTransforms[i].get();
        engine::Image* image = rectTransformImages[i].get();
        if (!rect || !image) {
            continue;
        }
        // A row of one dot has no length: it keeps the right end's colour.
        const float along =
            maxDistance != 0.0f ? (lastX - rect->anchoredPosition().x) / maxDistance : 0.0f;
        // The share is 0 at the right end and 1 at the left. In a row from -152 to 152, a dot at
        // 76 gets 76 / 304 = 0.25, a quarter of the way from endColor to startColor.
        image->color = glm::mix(endColor, startColor, std::clamp(along, 0.0f, 1.0f));
    }
}

}  // namespace Tavo::Corrin::UI
