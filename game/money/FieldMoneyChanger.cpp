#include "game/money/FieldMoneyChanger.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/SceneObject.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/money/GroundID.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/UnlockableFieldController.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

// Every price is a multiple of this, as well as of the note value.
constexpr int32_t kPriceRound = 10;

// Multipliers arrive as floats: a product this close to a whole number is that number, so
// float noise never adds a money unit to a price.
constexpr double kWholeTolerance = 1e-3;

[[nodiscard]] double CeilingOfProduct(double value) {
    const double nearest = std::round(value);
    return std::abs(value - nearest) < kWholeTolerance ? nearest : std::ceil(value);
}

}  // namespace

void FieldMoneyChanger::ChangeMoneyValues() {
    const int32_t level = PlayerPrefKeys::CurrentLevel();
    if (level == 1) {
        return;
    }
    auto* saveManager = SaveManager::Instance();
    if (!saveManager) {
        return;
    }
    grounds = saveManager->grounds;
    const int32_t doublings = std::max(0, level - 1);
    const int32_t step = OKEK(MoneyValueAdjuster::moneyValue(), kPriceRound);
    const double growth = std::pow(static_cast<double>(multiplier), doublings);
    for (const engine::Ref<GroundID>& ground : grounds) {
        if (!ground) {
            continue;
        }
        // Expansion areas have no field controller and keep their prices.
        auto* field = ground->sceneObject().GetComponent<UnlockableFieldController>();
        UnlockSystem::Unlockable* unlockable = field ? field->unlockable.get() : nullptr;
        if (!unlockable || unlockable->requirements.empty()) {
            continue;
        }
        auto& first = unlockable->requirements.front();
        // Far levels reach the top of the range and stay there: a price never falls.
        const int32_t price =
            Tavo::Corrin::MoneyRange::ClampReal(CeilingOfProduct(growth * first.requiredAmount));
        first.requiredAmount = Calculate(price, step);
    }
}

int32_t FieldMoneyChanger::OKEK(int32_t n1, int32_t n2) {
    if (n1 <= 0 || n2 <= 0) {
        return std::max({n1, n2, 1});
    }
    // Worked out wide: the note value of a far level times 10 is past the 32-bit range.
    return Tavo::Corrin::MoneyRange::Clamp(std::lcm(int64_t{n1}, int64_t{n2}));
}

int32_t FieldMoneyChanger::Calculate(int32_t totalAmount, int32_t divider) {
    if (divider <= 0 || totalAmount % divider == 0) {
        return totalAmount;
    }
    return Tavo::Corrin::MoneyRange::Clamp(int64_t{divider} * (totalAmount / divider + 1));
}

}  // namespace Main::Scripts
