#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Main::Scripts {

class Player;
class PlayerAnimationController;

// The three rides a reward can grant: bicycle, roller skates and hoverboard. Each shows its
// model, lifts or tilts the character and makes walking 1.4 times faster.
class PlayerVehicleController : public engine::Component {
public:
    static constexpr float kSpeedMultiplier = 1.4f;

    engine::Ref<engine::SceneObject> bicycle;
    std::vector<engine::Ref<engine::SceneObject>> rollers;
    engine::Ref<engine::SceneObject> hoverboard;
    // The character model that is lifted and tilted.
    engine::Ref<engine::Transform> playerModel;
    // The carried stack's start point, raised while on the bicycle.
    engine::Ref<engine::Transform> stackPoint;
    // Riding time in minutes.
    float vehicleTime = 0.0f;
    // The walking speed before the last ride opened.
    float lastMovementSpeed = 0.0f;
    // The stack point's local position before it was raised.
    glm::vec3 stackPos{0.0f};

    void OpenBicycle();
    void OpenRoller();
    void OpenHoverboard();
    // Hides every ride model.
    void CloseVehicles();
    // After the riding time when willWait: hides the rides, puts the model and the full sign
    // back and restores the walking speed. Run it with StartRoutine.
    [[nodiscard]] engine::Routine CloseVehicles(bool willWait);
    // Raises the stack point for the riding time.
    [[nodiscard]] engine::Routine ChangeStackPointPos();

protected:
    void OnEnable() override;

private:
    // Remembers the walking speed and makes it faster.
    void SpeedUp();

    engine::Ref<Player> _player;
    engine::Ref<PlayerAnimationController> _playerAnimationController;
};

}  // namespace Main::Scripts
