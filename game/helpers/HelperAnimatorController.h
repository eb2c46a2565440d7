#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Main::Scripts {

// The helper's animator triggers; each value's name is the trigger's name.
enum class HelperAnimations : int32_t { idle = 0 };

// Drives the helper's animator: the walking blend and the pose triggers.
class HelperAnimatorController : public engine::Component {
public:
    // Scene value.
    engine::Ref<engine::Animator> animator;

    // The animator parameter id of "Speed".
    static const int32_t Speed;

    // The float "Speed": standing at 0, walking above.
    void SetSpeed(float speed) const;
    // Fires the trigger named after the value.
    void SetAnimation(HelperAnimations animation) const;

protected:
    void OnCreate() override;

private:
    // The trigger id of each value, by value.
    std::array<int32_t, 1> _hashDictionary{};
};

}  // namespace Main::Scripts
