#pragma once

#include <glm/glm.hpp>

namespace engine {

// What a widget learns about the pointer with each event. Positions are screen pixels,
// origin bottom-left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    // Where the press began.
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of this press.
    glm::vec2 delta{0.0f};
};

}  // namespace engine
