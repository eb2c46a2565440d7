#pragma once

#include "game/rewards/PowerUpTimerController.h"

namespace Reward::Skill {

// The hoverboard's countdown and badge.
class HoverTimerController : public PowerUpTimerController<HoverTimerController> {
public:
    HoverTimerController() : PowerUpTimerController("hoverTimerLerpTween", "speed up finished") {}
};

}  // namespace Reward::Skill
