/*
 * Keeps the bar in Drawables while it is enabled.
 */
#include "engine/graphics/WorldBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"

namespace engine {

float WorldBar::ClampedFill() const {
    // NaN compares false with both bounds and would pass through std::clamp.
    return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

void WorldBar::OnEnable() {
    Drawables::Join(*this);
}

void WorldBar::OnDisable() {
    Drawables::Leave(*this);
}

}  // namespace engine
