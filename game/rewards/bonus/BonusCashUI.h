#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/services/RwManager.h"

namespace Main::Scripts {
class BetterButton;
class GroundID;
}  // namespace Main::Scripts

namespace Main::Scripts::UI {

// The HUD's bonus cash offer: after a rewarded video a pile of money drops from above the
// player onto the open field that was nearest when the button was pressed.
class BonusCashUI : public engine::Component {
public:
    static constexpr float kDropHeight = 5.0f;
    static constexpr float kJumpPower = 5.0f;
    static constexpr float kJumpSeconds = 0.5f;

    // A copy of the level's grounds, nearest first, made at each press.
    std::vector<engine::Ref<GroundID>> fields;
    // Scene value.
    engine::Ref<BetterButton> bonusCashButton;
    // Where the pile lands: the open field found by the last press that found one.
    glm::vec3 nearestFieldPos{0.0f};

    // The button: asks for a video and picks the landing point at once.
    void OnClickShowReward();
    void RewardedAdResultCallback(RwManager::RwCallback result, const std::string& rewardName);
    void FindNearestField();
    [[nodiscard]] engine::Routine SpawnBonusCash();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _capacityReward = "BonusCash";
    std::string _moneyPile = "MoneyPile";
    engine::Subscription click_;
    engine::Subscription rewardedResult_;
};

}  // namespace Main::Scripts::UI
