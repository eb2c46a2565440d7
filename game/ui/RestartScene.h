#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace Tavo::Corrin {

// Sits on a button: a click reloads the current level's scene.
class RestartScene : public engine::Component {
protected:
    void OnCreate() override;

private:
    engine::Subscription click_;
};

}  // namespace Tavo::Corrin
