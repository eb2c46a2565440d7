#pragma once

#include <cstdint>

namespace Velmora::UnlockSystem {

// One thing a place asks for before it opens, and how much of it has been paid.
struct Requirements {
    enum class RequirementType : int32_t {
        Money = 0,   // carried money, in money units
        Petrol = 1,  // petrol units, one at a time
        Ad = 2,      // contact ticks of the unlock point, then one rewarded video
    };

    RequirementType requirementType = RequirementType::Money;
    // For an Ad requirement: the number of contact ticks before the video is offered.
    int32_t requiredAmount = 0;
    // Fully paid. Rebuilt from the owner's opened state, never stored.
    bool met = false;
    // Paid so far; never left above requiredAmount once met.
    int32_t Spent = 0;

    [[nodiscard]] int32_t Remaining() const { return requiredAmount - Spent; }
};

}  // namespace Velmora::UnlockSystem
