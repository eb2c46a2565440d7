#pragma once

#include "game/player/AnimationController.h"

namespace AnimationTemplate {

// Sample use of AnimationController: sets a few parameters when the level starts.
class TestAnimation : public AnimationController {
protected:
    void OnStart() override;
};

}  // namespace AnimationTemplate
