#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace AnimationTemplate {

// The parameters of the sample animator; each name is also the parameter's name.
enum class AnimationType : int32_t {
    State = 0,
    Jump = 1,
    Attack = 2,
    Success = 3,
    Speed = 4,
    Health = 5
};

inline constexpr std::array<AnimationType, 6> kAnimationTypes{
    AnimationType::State,   AnimationType::Jump,  AnimationType::Attack,
    AnimationType::Success, AnimationType::Speed, AnimationType::Health};

[[nodiscard]] constexpr std::string_view NameOf(AnimationType type) {
    switch (type) {
        case AnimationType::State:
            return "State";
        case AnimationType::Jump:
            return "Jump";
        case AnimationType::Attack:
            return "Attack";
        case AnimationType::Success:
            return "Success";
        case AnimationType::Speed:
            return "Speed";
        case AnimationType::Health:
            return "Health";
    }
    return "";
}

// A starting point for components that drive an animator by enumeration members instead of
// parameter names: one parameter per member, named after it.
class AnimationController : public engine::Component {
public:
    void SetTrigger(AnimationType type);
    void SetBool(AnimationType type, bool value);
    void SetInt(AnimationType type, int32_t value);
    void SetFloat(AnimationType type, float value);

protected:
    void OnCreate() override;
    // Maps every member to its parameter, unless the animator's parameters do not match
    // the enumeration one to one.
    virtual void SetUp();

    // The animator on this object.
    engine::Ref<engine::Animator> animator;
    std::map<AnimationType, int32_t> hashDictionary;

private:
    // The animator and the parameter hash of type; null when either is missing.
    [[nodiscard]] engine::Animator* MappedAnimator(AnimationType type, int32_t& hash) const;
};

}  // namespace AnimationTemplate
