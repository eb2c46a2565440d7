#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

// The two decorative figures of a prize panel, which slide in to their targets and go back
// to where they stood when the panel was shown.
struct StickMen {
    engine::Ref<engine::Transform> leftStickMan;
    engine::Ref<engine::Transform> rightStickMan;
    engine::Ref<engine::Transform> leftStickManTarget;
    engine::Ref<engine::Transform> rightStickManTarget;
    float stickManDuration = 0.5f;

    void Remember();
    // The left figure starts after delay, the right one 0.2 seconds later; onRightArrived
    // runs when the right one is in place.
    void SlideIn(float delay, std::function<void()> onRightArrived = {});
    void Restore();

private:
    glm::vec3 _leftStickManDefaultPosition{0.0f};
    glm::vec3 _rightStickManDefaultPosition{0.0f};
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
