#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Tavo::Corrin::UI::Currency {

// The money counter of the HUD. Every change of the player's money goes through it: it
// changes the stored wallet (GameEconomy) and writes the new value at once as "$" and a plain
// integer. A spend can fly a few money icons off the counter; the number itself never counts.
class CurrencyUI : public engine::Component {
public:
    // Scene value: the counter's text.
    engine::Ref<engine::Text> moneyText;
    // Scene value: the parent under which the spend icons appear.
    engine::Ref<engine::Transform> target;
    // Seconds of the spend icons' flight and fade; the flying icon groups use it too.
    float moneyAnimationDuration = 1.5f;

    // Adds to the wallet and shows the old balance plus the amount.
    void AddMoney(int32_t amount);
    // Takes from the wallet and shows what is left ("Not enough money" and $0 when the amount
    // is more than the wallet holds); with isAnimated, up to six icons fly off the counter.
    void SpendMoney(int32_t amount, bool isAnimated);
    // A money gain that flies from a screen position: the counter shows no such flight.
    void AddMoney(int32_t amount, glm::vec3 from, bool multiple);
    // Developer hooks: add 100; spend 50 with the icons.
    void Add();
    void Spend();

protected:
    // Shows the stored money and draws above its siblings.
    void OnCreate() override;

private:
    void ShowMoney(int64_t amount) const;
    engine::Routine SpendAnimation(int32_t amount);
};

}  // namespace Tavo::Corrin::UI::Currency
