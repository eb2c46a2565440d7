#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Main::Scripts {

// A set-up tool on a group of unlock points: gives all of them one note value.
class ChangeMoneyPrefab : public engine::Component {
public:
    // Every unlock point among the children, inactive ones included, takes `moneyValue`.
    void ChangeMoneyValue() const;

    // Scene value.
    int32_t moneyValue = 0;
};

}  // namespace Main::Scripts
