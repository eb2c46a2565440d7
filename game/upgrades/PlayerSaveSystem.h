#pragma once

#include <cstdint>

namespace Main::Scripts::UpgradeButton {

// The one owner of the stored skill levels and of the level-started flag. Every other class
// reads and writes "CapacityLevel", "HarvestSpeed" and "LevelStarted" through here.
class PlayerSaveSystem {
public:
    // "CapacityLevel", default 1.
    static void SetCapacityValue(int32_t value);
    [[nodiscard]] static int32_t GetCapacityValue();
    static void SetCapacityLevel(int32_t value);
    [[nodiscard]] static int32_t GetCapacityLevel();

    // "HarvestSpeed", default 1.
    static void SetHarvestSpeedValue(int32_t value);
    [[nodiscard]] static int32_t GetHarvestSpeedValue();
    static void SetHarvestSpeedLevel(int32_t value);
    [[nodiscard]] static int32_t GetHarvestSpeedLevel();

    // "LevelStarted", default 0: whether the level being played has been started.
    static void SetLevelStartedValue(int32_t value);
    [[nodiscard]] static int32_t GetLevelStartedValue();
    static void SetLevelStarted(int32_t value);
    [[nodiscard]] static int32_t GetLevelStarted();
};

}  // namespace Main::Scripts::UpgradeButton
