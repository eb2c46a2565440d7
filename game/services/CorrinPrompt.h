#pragma once

#include "engine/core/Component.h"

namespace Tavo::Corrin::DebugSystems {

// Base of a prompt that waits over several frames for the developer's answer; a subclass
// gives the wait.
class CorrinPrompt : public engine::Component {
public:
    [[nodiscard]] virtual engine::Routine PromptWaiter() = 0;
};

}  // namespace Tavo::Corrin::DebugSystems
