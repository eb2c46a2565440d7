#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Main::Scripts {

class Bank;
class HelperStateMachine;
class UnlockableFieldController;

// What a level says about one helper.
struct HelperSetup {
    glm::vec3 position{0.0f};  // in the world
    float yaw = 0.0f;          // degrees about the vertical; 0 faces +z
    int32_t capacity = 10;     // notes the helper carries per trip
};

// A sleeping helper standing at setup.position: the character in its sleeping colour with a
// hiring sign and fill bar over its head, a trigger a little wider than its body (for the
// notes it walks over, the bank it reaches and the player standing next to it), a navigation
// agent and its own carried stack. It harvests `field` and delivers to `bank`. Call it while
// a scene build is open, after the player and the HUD.
HelperStateMachine& BuildHelper(const HelperSetup& setup, UnlockableFieldController& field,
                                Bank* bank);

}  // namespace Main::Scripts
