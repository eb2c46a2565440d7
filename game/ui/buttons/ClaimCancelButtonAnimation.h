#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace Main::Scripts {

// The entrance of a reward screen's claim and cancel buttons: the claim button pops in and
// then pulses for ever; the cancel option arrives a second later, so the reward is offered
// first.
class ClaimCancelButtonAnimation {
public:
    static void ButtonAnimation(engine::Transform& claimButton, engine::Transform& cancelButton);

private:
    static constexpr glm::vec3 kOne{1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 kZero{0.0f, 0.0f, 0.0f};
};

}  // namespace Main::Scripts
