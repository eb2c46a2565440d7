#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored number of each type; the variant's alternatives are in the same order.
enum class PrefType : int32_t { Int = 1, Float = 2, String = 3 };

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

[[nodiscard]] inline PrefType TypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index() + 1);
}

[[nodiscard]] inline std::string_view TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "unknown";
}

}  // namespace engine
