#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/services/RwManager.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Main::Scripts {
class BetterButton;
class Player;
class StackMoney;
}  // namespace Main::Scripts

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
class ChestPrizePool;
class SpinnerPrizePool;
class WorldPrizePool;
}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI {

// The gift box reward screen. Each box opens the next of three games in a rotation kept
// across restarts (chest, spinner, world); the player claims the game's prize by watching a
// rewarded video, or declines. Either way the screen closes and the box shrinks away. While
// open, the screen is modal: the player stands still and touches nothing.
class GiftBoxUIController : public engine::Component {
public:
    enum GameIndex : int32_t { Chest = 0, Spinner = 1, World = 2, GameCount = 3 };

    // Opens the screen with the next game of the rotation.
    void OpenGameUI();
    // The stored game index; advances the stored one.
    [[nodiscard]] int32_t NextGameIndex();
    // Advances the rotation and keeps the result as the game on screen, opening nothing.
    void NextGameSelect();
    void OnClickChestClaimButton();
    void OnClickSpinnerClaimButton();
    void OnClickWorldClaimButton();
    void OnClickCancelButton();
    void RewardedAdResultCallback(Main::Scripts::RwManager::RwCallback result,
                                  const std::string& rewardName);
    void GiveChestReward();
    void GiveSpinnerReward();
    void GiveWorldReward();
    void CloseGameUI();
    void UIReset();

    // The game on screen.
    [[nodiscard]] int32_t CurrentGameIndex() const { return _gameIndex; }
    // Whether a game panel is shown.
    [[nodiscard]] bool IsOpen() const;

    // Raised with the game index when a prize has been paid.
    engine::Event<int32_t> OnPrizeClaimed;
    // Raised when the player declined.
    engine::Event<> OnCancelAction;

    // Scene values, by game index.
    std::vector<engine::Ref<engine::SceneObject>> gameHoldersList;
    std::vector<engine::Ref<Main::Scripts::BetterButton>> claimButtons;
    std::vector<engine::Ref<engine::Button>> cancelButtons;
    engine::Ref<Game::Prize::ChestPrizePool> chestPrizePool;
    engine::Ref<Game::Prize::SpinnerPrizePool> spinnerPrizePool;
    engine::Ref<Game::Prize::WorldPrizePool> worldPrizePool;
    engine::Ref<engine::SceneObject> chestVideoPlayer;
    engine::Ref<engine::SceneObject> worldVideoPlayer;

    // The reward names asked of the ad gateway, and the games' analytics types.
    static constexpr const char* _chestGame = "ChestGame";
    static constexpr const char* _spinnerGame = "SpinnerGame";
    static constexpr const char* _worldGame = "WorldGame";
    static constexpr const char* _chestGameKey = "chestGame";
    static constexpr const char* _spinnerGameKey = "spinnerGame";
    static constexpr const char* _worldGameKey = "worldGame";
    // The preferences key of the rotation: the game the next box shows.
    static constexpr const char* _gameIndexKey = "GameIndex";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AskForVideo(const char* rewardName) const;
    void SetModal(bool open) const;
    [[nodiscard]] const char* AnalyticsType() const;
    // The reward name of the game on screen.
    [[nodiscard]] const char* RewardName() const;

    int32_t _gameIndex = 0;
    engine::Ref<Main::Scripts::Player> _player;
    engine::Ref<Main::Scripts::StackMoney> _playerStackMoney;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    std::vector<engine::Subscription> buttonClicks_;
    engine::Subscription adResult_;
};

}  // namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI
