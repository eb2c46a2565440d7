#pragma once

#include <cstdint>

namespace Main::Scripts::UpgradeButton {

// The two skill levels: raised one step per purchase or finished video, back to 1 when a
// level of the game is completed. Every change is stored at once.
class SkillManager {
public:
    [[nodiscard]] static int32_t CurrentCapacityLevel();
    [[nodiscard]] static int32_t CurrentHarvestSpeedLevel();
    static void IncreaseCapacity();
    static void IncreaseHarvestSpeed();
    static void ResetCapacity();
    static void ResetHarvestSpeed();
};

}  // namespace Main::Scripts::UpgradeButton
