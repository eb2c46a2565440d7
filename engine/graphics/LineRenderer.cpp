/*
 * Stores the line's points and lists the line for drawing while enabled. SetPosition cannot grow
 * the list, so SetPositionCount or SetPositions comes first.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Without the clamp, -1 would turn into a huge size_t.
    positions_.resize(static_cast<size_t>(std::max(0, count)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

void LineRenderer::OnEnable() {
    Drawables::Join(*this);
}

void LineRenderer::OnDisable() {
    Drawables::Leave(*this);
}

}  // namespace engine
