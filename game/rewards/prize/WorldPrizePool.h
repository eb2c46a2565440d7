#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/prize/StickMen.h"
#include "game/rewards/prize/WorldPrizeType.h"

namespace engine {
class Image;
class VideoClip;
class VideoPlayer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Main::Scripts {
class Player;
class PlayerModelController;
class PlayerVehicleController;
}  // namespace Main::Scripts

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

// The world game: one power-up, or the next skin while one is left, drawn when the panel is
// shown and granted by GiveReward after a finished video.
class WorldPrizePool : public engine::Component {
public:
    static constexpr const char* HarvestBoostKey = "harvestBoost";
    static constexpr const char* SuperHelperKey = "superHelper";
    static constexpr const char* HoverBoardKey = "hoverboard";
    static constexpr const char* BicycleKey = "bicycle";
    static constexpr const char* RollerSkateKey = "rollerSkate";
    static constexpr const char* CosmeticKey = "cosmetic";
    // The power-ups that can be drawn: HarvestBoost up to Roller.
    static constexpr int32_t kPowerUpCount = 5;

    // Scene values.
    // The clip of the power-up on offer plays here (the clip's index is its type's value).
    engine::Ref<engine::VideoPlayer> mainVideoPlayer;
    engine::Ref<engine::SceneObject> mainVideoRenderer;
    // Shows a still picture instead of the clip (skins).
    engine::Ref<engine::Image> mainImage;
    // One caption per power-up, index = type value.
    std::vector<engine::Ref<engine::SceneObject>> prizeImageArray;
    // One clip per power-up, same index.
    std::vector<std::shared_ptr<const engine::VideoClip>> prizeVideoArray;
    // One caption and one picture per skin, index = skin index.
    std::vector<engine::Ref<engine::SceneObject>> skinImageArray;
    std::vector<std::string> skinSprite;
    engine::Ref<engine::Transform> claimButton;
    engine::Ref<engine::Transform> cancelButton;
    StickMen stickMen;

    // The prize on offer.
    WorldPrizeType worldPrizeType = WorldPrizeType::HarvestBoost;
    // Whether SuperHelper may be drawn; set by the gift box before the screen opens.
    bool includeSuperHelper = false;

    // Draws the offer; runs each time the panel is shown.
    void InitializeWorldPrize();
    // Grants the prize on offer (after a finished video).
    void GiveReward();
    // Called by the reward screen when it closes.
    void WorldPrizePoolReset();

    // The analytics key of a prize type.
    [[nodiscard]] static const char* KeyOf(WorldPrizeType type);
    [[nodiscard]] int32_t SkinPrizeIndex() const { return _skinPrizeIndex; }

protected:
    void OnEnable() override;

private:
    void SkinInitialize();
    void OtherPrizeInitialize();
    void StickManAnimation();
    void FindPlayer();

    int32_t _otherPrizeIndex = 0;
    int32_t _skinPrizeIndex = 0;
    engine::Ref<Player> _player;
    engine::Ref<PlayerVehicleController> _playerVehicleController;
    engine::Ref<PlayerModelController> _playerModelController;
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
