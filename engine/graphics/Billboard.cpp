/*
 * Derives a billboard's anchor and size from its object's transform; the offset is added unturned
 * and unscaled.
 */
#include "engine/graphics/Billboard.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

glm::vec3 Billboard::AnchorPosition() const {
    return transform().position() + offset;
}

float Billboard::WorldScale() const {
    // A mirrored object with a Y scale of -2 still gives 2.
    return std::abs(transform().lossyScale().y);
}

}  // namespace engine
