#pragma once

#include <cstdint>

namespace engine {
class JsonReader;
}

namespace Main::Scripts::UnlockSystem {

// Settings asset: the requirement amounts an expansion can be given (the last expansion's
// money, the others' petrol).
struct ExpandValues {
    [[nodiscard]] static ExpandValues Parse(const engine::JsonReader& asset);

    int32_t moneyValue = 0;
    int32_t fieldValue = 0;
};

}  // namespace Main::Scripts::UnlockSystem
