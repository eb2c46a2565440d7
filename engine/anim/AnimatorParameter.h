#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// One named parameter of an Animator with its current value; a developer overlay lists
// them. Only the value field of the parameter's type is used (triggers use boolValue).
struct AnimatorParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    bool boolValue = false;
};

[[nodiscard]] const char* ToString(AnimatorParameterType type);

}  // namespace engine
