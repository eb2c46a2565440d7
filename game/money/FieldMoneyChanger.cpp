#include "game/money/FieldMoneyChanger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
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

[[nodiscard]] int32_t ClampToInt(double value) {
    return static_cast<int32_t>(
        std::clamp(value, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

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
    const int32_t noteValue =
        ClampToInt(std::round(std::pow(2.0, doublings) * MoneyValueAdjuster::BaseMoneyValue()));
    const int32_t step = OKEK(noteValue, kPriceRound);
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
        const int32_t price = ClampToInt(CeilingOfProduct(growth * first.requiredAmount));
        first.requiredAmount = Calculate(price, step);
    }
}

int32_t FieldMoneyChanger::OKEK(int32_t n1, int32_t n2) {
    if (n1 <= 0 || n2 <= 0) {
        return std::max({n1, n2, 1});
    }
    const int32_t stride = std::max(n1, n2);
    int32_t sum = 0;
    do {
        sum += stride;
    } while (sum % n1 != 0 || sum % n2 != 0);
    return sum;
}

int32_t FieldMoneyChanger::Calculate(int32_t totalAmount, int32_t divider) {
    if (divider <= 0 || totalAmount % divider == 0) {
        return totalAmount;
    }
    return divider * (totalAmount / divider + 1);
}

}  // namespace Main::Scripts
