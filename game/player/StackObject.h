#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

// One link of a trailing stack.
class StackObject : public engine::Component {
public:
    // The part that pulses.
    engine::Ref<engine::Transform> modelHolder;

    // The link's index in its stack.
    [[nodiscard]] int32_t stackIndex() const { return _stackIndex; }
    void SetStackIndex(int32_t value) { _stackIndex = value; }

    // After delay seconds the model swells to 1.5 and settles back.
    void CollectAnimation(float delay);
    // Destroys the link.
    void Pop();

private:
    int32_t _stackIndex = 0;
};

}  // namespace Main::Scripts
