#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace Tavo::Corrin::CreativeBuild {

// A hidden spot of the screen: holding a finger on it for 3 s of game time jumps to the
// level-select scene, once per hold. Releasing earlier does nothing, and so does a build
// without that scene. Needs an event trigger on its object.
class CreativeToggle : public engine::Component {
public:
    static constexpr float kHoldSeconds = 3.0f;

    bool isDown = false;
    float elapsedTime = 0.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void JumpToLevelSelect();

    engine::Subscription down_;
    engine::Subscription up_;
};

}  // namespace Tavo::Corrin::CreativeBuild
