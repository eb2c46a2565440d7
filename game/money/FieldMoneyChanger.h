#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Main::Scripts {

class GroundID;

// Raises the price of every field of the level so that fields cost more from level to level,
// always a whole number of notes and a multiple of 10.
class FieldMoneyChanger : public engine::Component {
public:
    // Rescales the first requirement of every field; nothing at level 1.
    void ChangeMoneyValues();
    // The least common multiple of two positive numbers.
    [[nodiscard]] static int32_t OKEK(int32_t n1, int32_t n2);
    // totalAmount rounded up to a multiple of divider.
    [[nodiscard]] static int32_t Calculate(int32_t totalAmount, int32_t divider);

    // Growth factor of field prices per level ("field_money_multiplier").
    static inline float multiplier = 2.1f;

protected:
    void OnCreate() override { ChangeMoneyValues(); }

private:
    std::vector<engine::Ref<GroundID>> grounds;
};

}  // namespace Main::Scripts
