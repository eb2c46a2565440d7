#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tavo::Corrin::UI::Currency {
class CurrencyUI;
}

namespace Main::Scripts {

// The character's view of the wallet. Reads go to the stored balance; every change goes
// through the HUD's money counter, which stores the new balance and shows it.
class PlayerMoney : public engine::Component {
public:
    [[nodiscard]] int32_t Money() const;
    [[nodiscard]] bool HasEnoughMoney(int32_t amount) const;
    [[nodiscard]] bool HasMoney() const;
    // Spends at most the balance.
    void SpendMoney(int32_t amount);
    void AddMoney(int32_t value);

protected:
    void OnEnable() override;

private:
    // The counter, or null (with one warning) when the scene has none.
    [[nodiscard]] Tavo::Corrin::UI::Currency::CurrencyUI* Counter();

    engine::Ref<Tavo::Corrin::UI::Currency::CurrencyUI> _currencyUI;
    bool warnedNoCounter_ = false;
};

}  // namespace Main::Scripts
