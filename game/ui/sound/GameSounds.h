#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace Main::Scripts {

// The level's sound: listens to the game's events (notes collected, places opened, petrol
// taken, the bank, the full stack, the level's end) and plays their effects, plays the music
// loop, and follows the game: silent while paused or while a full-screen ad plays, quieter
// out of focus. Notes collected one soon after another rise in pitch.
class GameSounds : public engine::Component {
public:
    // Notes further apart than this start the rise again.
    static constexpr float kStreakGapSeconds = 0.6f;
    static constexpr int kStreakSteps = 12;
    static constexpr float kPitchPerStep = 0.04f;

    // Plays one of the game's sounds (GameSoundBank.h) in the current world: for places
    // that have no event to listen to.
    static void Play(std::string_view sound);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnFocus(bool hasFocus) override;

    // The pitch of the last collect sound: 1, and higher the longer the streak.
    [[nodiscard]] float collectPitch() const;

private:
    void ListenToGrounds();
    void Collected();

    std::vector<engine::Subscription> subscriptions_;
    int streak_ = 0;
    double lastCollect_ = -1.0e9;
};

}  // namespace Main::Scripts
