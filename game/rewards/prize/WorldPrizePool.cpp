/*
 * Picks one prize each time the panel is enabled, either the next skin or a random power-up, and
 * shows its caption with a picture or a clip. The choice is kept in worldPrizeType, which
 * GiveReward later reads to decide what to hand out. GiveReward therefore has to run before the
 * reset, which puts the type back to HarvestBoost. The power-ups' captions, clips and keys are
 * looked up by the type's number, so their order must follow the enum.
 */
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/rewards/prize/ShowObject.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerVehicleController.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/buttons/ClaimCancelButtonAnimation.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
namespace {

// A skin is offered in this many of ten draws, while one is left.
constexpr int kSkinChanceInTen = 4;

void HideAll(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const engine::Ref<engine::SceneObject>& object : objects) {
        Show(object, false);
    }
}

// Returns null for an index outside the list, so callers can skip a picture or clip when a scene
// lists fewer of them than there are prizes.
template <class T>
const T* At(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? &list[static_cast<size_t>(index)]
               : nullptr;
}

}  // namespace

const char* WorldPrizePool::KeyOf(WorldPrizeType type) {
    static constexpr std::array<const char*, 6> kKeys{
        HarvestBoostKey, SuperHelperKey, HoverBoardKey, BicycleKey, RollerSkateKey, CosmeticKey};
    const auto index = static_cast<size_t>(type);
    return index < kKeys.size() ? kKeys[index] : "";
}

void WorldPrizePool::OnEnable() {
    InitializeWorldPrize();
}

// Looks the player up and copies its two controllers along with it. While no player has been found
// each call tries again, which is why GiveReward calls it too.
void WorldPrizePool::FindPlayer() {
    if (_player) {
        return;
    }
    _player = Player::Instance();
    if (_player) {
        _playerVehicleController = _player->playerVehicleController;
        _playerModelController = _player->playerModelController;
    }
}

void WorldPrizePool::InitializeWorldPrize() {
    FindPlayer();
    stickMen.Remember();
    // Both lists are hidden, since the last showing may have used either one and the reset leaves
    // the captions as they are.
    HideAll(prizeImageArray);
    HideAll(skinImageArray);
    const PlayerModelController* models = _playerModelController.get();
    // The chance is drawn only while a skin is left: 0 to 3 gives the skin, 4 to 9 a power-up.
    if (models && models->AnySkinLeft() && engine::Random::Range(0, 10) < kSkinChanceInTen) {
        SkinInitialize();
    } else {
        OtherPrizeInitialize();
    }
    StickManAnimation();
}

void WorldPrizePool::SkinInitialize() {
    // The offer is the skin after the active one: with skin 0 active, entry 1 of both lists is
    // used. An index past the end shows no caption and leaves the picture's sprite unchanged.
    _skinPrizeIndex = PlayerModelController::ActiveSkinIndex() + 1;
    if (const auto* caption = At(skinImageArray, _skinPrizeIndex)) {
        Show(*caption, true);
    }
    Show(mainVideoRenderer, false);
    if (engine::Image* image = mainImage.get()) {
        image->sceneObject().SetActive(true);
        if (const std::string* sprite = At(skinSprite, _skinPrizeIndex)) {
            image->sprite = *sprite;
        }
    }
    worldPrizeType = WorldPrizeType::Skin;
    ParametricAnalyticsManager::FoundPowerUp(CosmeticKey);
}

void WorldPrizePool::OtherPrizeInitialize() {
    // The pictures list the power-ups; a level without them still draws from all five.
    const int count =
        prizeImageArray.empty() ? kPowerUpCount : static_cast<int>(prizeImageArray.size());
    // Draws again whenever the super helper comes up while it is excluded, so its share is spread
    // over the others: of five power-ups, the remaining four get one chance in four each.
    do {
        _otherPrizeIndex = engine::Random::Range(0, count);
    } while (_otherPrizeIndex == static_cast<int32_t>(WorldPrizeType::SuperHelper) &&
             !includeSuperHelper);
    worldPrizeType = static_cast<WorldPrizeType>(_otherPrizeIndex);
    if (const auto* caption = At(prizeImageArray, _otherPrizeIndex)) {
        Show(*caption, true);
    }
    if (engine::VideoPlayer* player = mainVideoPlayer.get()) {
        if (const auto* clip = At(prizeVideoArray, _otherPrizeIndex)) {
            player->clip = *clip;
            // Stopping first makes a player that is already running start over with the new clip.
            player->Stop();
            player->Play();
        }
    }
    if (mainImage) {
        mainImage->sceneObject().SetActive(false);
    }
    Show(mainVideoRenderer, true);
    ParametricAnalyticsManager::FoundPowerUp(KeyOf(worldPrizeType));
}

void WorldPrizePool::StickManAnimation() {
    stickMen.SlideIn(0.0f);
    if (claimButton && cancelButton) {
        ClaimCancelButtonAnimation::ButtonAnimation(*claimButton, *cancelButton);
    }
}

void WorldPrizePool::GiveReward() {
    FindPlayer();
    // The field is read now: the box that opened this screen set it.
    UnlockableFieldController* field =
        _player ? _player->triggeredUnlockableFieldController.get() : nullptr;
    PlayerVehicleController* rides = _playerVehicleController.get();
    switch (worldPrizeType) {
        case WorldPrizeType::HarvestBoost:
            if (field) {
                field->SpawnMoneyFaster();
            }
            break;
        case WorldPrizeType::SuperHelper:
            if (field) {
                field->SpawnSuperHelper();
            }
            break;
        case WorldPrizeType::Hoverboard:
            if (rides) {
                rides->OpenHoverboard();
            }
            break;
        case WorldPrizeType::Bicycle:
            if (rides) {
                rides->OpenBicycle();
            }
            break;
        case WorldPrizeType::Roller:
            if (rides) {
                rides->OpenRoller();
            }
            break;
        case WorldPrizeType::Skin:
            if (PlayerModelController* models = _playerModelController.get()) {
                // The offered index is not passed on, so SetNewSkin has to settle on the same skin
                // that SkinInitialize showed.
                models->SetNewSkin();
            }
            break;
    }
    ParametricAnalyticsManager::ClaimedPowerUp(KeyOf(worldPrizeType));
}

void WorldPrizePool::WorldPrizePoolReset() {
    _otherPrizeIndex = 0;
    _skinPrizeIndex = 0;
    worldPrizeType = WorldPrizeType::HarvestBoost;
    // Puts the figures back at rest, so the next Remember does not record their targets as the
    // starting places.
    stickMen.Restore();
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
