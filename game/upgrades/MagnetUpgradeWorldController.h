#pragma once

#include <cstdint>

#include "game/upgrades/VideoUpgradeWorldController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

// The station where a watched video lets the player pull notes from afar for a while.
class MagnetUpgradeWorldController : public VideoUpgradeWorldController {
public:
    static constexpr const char* MAGNETREWARDID = "magnet_reward_id";
    // "magnet_time": seconds of magnet per video.
    static inline int32_t magnetTime = 60;

    MagnetUpgradeWorldController() : VideoUpgradeWorldController(MAGNETREWARDID) {}

protected:
    engine::Event<>* StartCountdown() override;
    void SwitchOn() override;
    void SwitchOff() override;
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
