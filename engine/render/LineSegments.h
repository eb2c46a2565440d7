#pragma once

#include <glm/glm.hpp>

namespace engine {

// The placement of the unit box that draws one piece of a line: centred between the points,
// its z axis along the piece, `width` across. False for a piece of no length.
[[nodiscard]] bool LineSegmentBox(glm::vec3 from, glm::vec3 to, float width, glm::mat4& model);

}  // namespace engine
