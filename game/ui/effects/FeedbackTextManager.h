#pragma once

#include <cstdint>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

class FeedbackText;
class Player;

// Spawns the floating texts above the player.
class FeedbackTextManager : public Tavo::Corrin::Singleton<FeedbackTextManager> {
public:
    static constexpr float kHeightAbovePlayer = 4.5f;
    static constexpr const char* kToBankSuffix = " TO BANK";
    static constexpr const char* kBonusCashText = "TAKE YOUR MONEY";

    // isMoney: the value as money followed by " TO BANK"; else the capacity text.
    void CreateFeedbackText(bool isMoney, int32_t value);
    void CreateBonusCashText();

    // A template with a FeedbackText.
    engine::Prefab feedbackText;

protected:
    void OnCreate() override;

private:
    // A copy of the template above the player, unrotated; null without a player or template.
    [[nodiscard]] FeedbackText* Spawn();

    engine::Ref<Player> _player;
};

}  // namespace Main::Scripts
