#pragma once

#include <glm/glm.hpp>

namespace Main::Scripts::Autoplay {

// The joystick push (x right, y up on the screen, length at most 1) that walks the character
// from `from` toward `to` on the ground, for a camera with these axes. The character walks
// along camera right x push.x + camera forward x push.y with the height dropped, so the push
// is that map turned around. It is full far from the target and gentler close to it, so a
// frame's step does not jump across. Zero when the camera sees the ground edge-on.
[[nodiscard]] glm::vec2 StickToward(glm::vec3 cameraForward, glm::vec3 cameraRight, glm::vec3 from,
                                    glm::vec3 to);

// The distance between two points on the ground plane.
[[nodiscard]] float GroundDistance(glm::vec3 a, glm::vec3 b);

}  // namespace Main::Scripts::Autoplay
