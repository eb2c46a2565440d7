#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/prize/StickMen.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer {
class VideoPlayerController;
}

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

class ChestPrize;

// The chest game: three turns to open chests that each hide a money amount from the
// current band; the prize is the sum of the opened chests. The prizes are drawn each time
// the panel is shown.
class ChestPrizePool : public engine::Component {
public:
    static constexpr int32_t kTurns = 3;

    // Scene values.
    std::vector<engine::Ref<ChestPrize>> chestPrizes;
    // Chest ID i plays its clips on video player i.
    engine::Ref<VideoPlayer::VideoPlayerController> videoPlayerController;
    engine::Ref<engine::SceneObject> dollarShower;
    engine::Ref<engine::Transform> claimButton;
    engine::Ref<engine::Transform> cancelButton;
    engine::Ref<engine::Text> claimText;
    StickMen stickMen;

    // Draws every chest's amount; runs each time the panel is shown.
    void InitializePrizes();
    // Counts an opened chest; the third one ends the game.
    void CheckGameControl(int32_t indexOfPrize);
    // Called by the reward screen when it closes.
    void ChestPrizePoolReset();
    // Chest id's clips on its video player.
    void PlayOpeningClip(int32_t id);
    void PlayIdleClip(int32_t id);
    void StopClip(int32_t id);

    // Money won so far in this game.
    [[nodiscard]] int32_t TotalPrizeValue() const { return totalPrizeValue_; }
    [[nodiscard]] int32_t TurnCount() const { return _turnCount; }
    [[nodiscard]] bool ControlEnd() const { return _controlEnd; }

protected:
    void OnEnable() override;

private:
    void EndGame();

    std::vector<int32_t> _openedIndexes;
    int32_t _turnCount = kTurns;
    bool _controlEnd = false;
    int32_t totalPrizeValue_ = 0;
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
