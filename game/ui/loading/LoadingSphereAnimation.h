#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Tavo::Corrin::UI {

// A row of dots (the children, left to right) hopping over each other: the first dot slides
// to the far end while the others jump one place towards it, then everything goes back with
// dips. A dot takes `endColor` at the right end of the row and `startColor` at the left.
class LoadingSphereAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiRect>> rectTransforms;
    std::vector<engine::Ref<engine::Image>> rectTransformImages;
    std::vector<glm::vec2> rectTransformStartPos;
    // Hops per second.
    float speed = 5.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    float maxDistance = 0.0f;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    static constexpr float kJumpHeight = 100.0f;

    engine::Routine Animate();
    // Dot 0 slides to `to` over the whole round; it is not waited for.
    void SlideFirstDot(glm::vec2 to, float seconds);
    // One hop of a dot (negative height: a dip) that the routine waits for.
    [[nodiscard]] engine::TweenHandle Hop(size_t dot, glm::vec2 to, float height,
                                          float seconds) const;

    engine::TweenHandle slide_;
};

}  // namespace Tavo::Corrin::UI
