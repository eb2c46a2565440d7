#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace Tavo::Corrin::DebugSystems {

// Developer helpers of the studio framework.
class DebugFunctions {
public:
    // Registers a developer button, listed by priority (lowest first) in the developer
    // overlay (F1). A button with an owner goes away with its owner.
    static void CreateDebugUIButton(std::function<void()> action, int priority, std::string btnText,
                                    engine::Component* owner = nullptr);
};

}  // namespace Tavo::Corrin::DebugSystems
