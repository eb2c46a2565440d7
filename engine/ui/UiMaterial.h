#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The effect the graphic on the same object is drawn with instead of its plain picture (a
// ripple, a sweep of light over an icon), and the named values that drive it. Each object
// carries its own, so changing one object's values never shows on another. The UI pass
// reads `effect` and the values; game code animates the values.
class UiMaterial final : public Component {
public:
    std::string effect;

    // A value never set reads as 0 (floats) or transparent black (colours).
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 value);
    [[nodiscard]] bool HasProperty(std::string_view name) const;

private:
    template <class T>
    struct Property {
        std::string name;
        T value;
    };
    // A handful of values per material: a linear search beats a map, and a value set every
    // frame allocates nothing once it exists.
    std::vector<Property<float>> floats_;
    std::vector<Property<glm::vec4>> colors_;
};

}  // namespace engine
