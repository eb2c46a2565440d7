#pragma once

#include <cstdint>

#include "game/upgrades/VideoUpgradeWorldController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

// The station where a watched video puts the player on the hoverboard for a while.
class HoverRewardUpgradeWorldController : public VideoUpgradeWorldController {
public:
    static constexpr const char* HOVERREWARDID = "hover_reward_id";
    // "hoverboard_time": seconds of riding per video.
    static inline int32_t hoverboardTime = 60;

    HoverRewardUpgradeWorldController() : VideoUpgradeWorldController(HOVERREWARDID) {}

protected:
    engine::Event<>* StartCountdown() override;
    void SwitchOn() override;
    void SwitchOff() override;
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
