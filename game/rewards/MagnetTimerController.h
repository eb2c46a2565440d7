#pragma once

#include "game/rewards/PowerUpTimerController.h"

namespace Reward::Skill {

// The magnet's countdown and badge.
class MagnetTimerController : public PowerUpTimerController<MagnetTimerController> {
public:
    MagnetTimerController() : PowerUpTimerController("magnetTimerLerpTween") {}
};

}  // namespace Reward::Skill
