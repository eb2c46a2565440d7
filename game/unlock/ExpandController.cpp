/*
 * Opens a paid-for area of the map, or ends the level when that area is the last one. Two routes
 * lead to Unlock: the place's OnUnlock event during play, and ControlIsOpened at start when the
 * save marks the ground as open. An ordinary opening first brings the wallet in line with the
 * carried stack, then clears the blockers, saves through the ground id and reports analytics. The
 * last one drives the level-end camera, the world map and the level's analytics states. Both
 * change the shared ExpandCounter.
 */
#include "game/unlock/ExpandController.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/Helper.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/levels/StickmanTakeFlightController.h"
#include "game/levels/WorldMapUIController.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/unlock/ExpandCounter.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

namespace MoneyRange = Tavo::Corrin::MoneyRange;

using RequirementType = Velmora::UnlockSystem::Requirements::RequirementType;

constexpr float kWallSinkHeight = -1.0f;
constexpr float kWallSinkSeconds = 0.4f;
constexpr float kGraySlideSeconds = 1.0f;

// Id 7 gives ExpandAlreadyTriggered_7. The text is the key the record is stored under, so changing
// it would lose the records of existing saves.
[[nodiscard]] std::string AlreadyTriggeredKey(int32_t id) {
    return fmt::format("ExpandAlreadyTriggered_{}", id);
}

// The callback holds a Ref rather than the reference it was given, since the object may be
// destroyed before its tween ends; the check then skips the hiding.
void HideWhenDone(engine::TweenHandle tween, engine::SceneObject& object) {
    engine::Ref<engine::SceneObject> hiding(object);
    tween.OnComplete([hiding] {
        if (hiding) {
            hiding->SetActive(false);
        }
    });
}

}  // namespace

void ExpandController::OnCreate() {
    _player = Player::Instance();
    if (Player* player = _player.get()) {
        _playerMoney = player->playerMoney;
        _playerStackMoney = player->stackMoney;
    }
    if (!unlockable || !groundID) {
        Tavo::Corrin::Helper::LogWarning("Expansion without unlockable or ground id:",
                                         sceneObject());
        return;
    }
    unlockable->GetUnlockable();
    moneyThrowed_ = unlockable->OnMoneyThrowed.Subscribe([this] { SetExpandAlreadyTriggered(); });
}

void ExpandController::OnStart() {
    if (!unlockable || !groundID) {
        return;
    }
    // Subscribed before the replay below because ControlIsOpened drops this subscription after
    // opening. In the other order the reset would find nothing to drop, and a later OnUnlock could
    // open the same area twice.
    unlock_ = unlockable->OnUnlock.Subscribe([this] { Unlock(); });
    ControlIsOpened();
    unlockable->SetAmounts();
}

void ExpandController::ControlIsOpened() {
    if (PlayerPrefKeys::GetGroundIsOpened(groundID->id) != 1) {
        return;
    }
    Unlock();
    unlock_.Reset();
}

void ExpandController::Unlock() {
    if (isLastExpand) {
        OpenLastExpansion();
    } else {
        OpenExpansion();
    }
}

void ExpandController::OpenExpansion() {
    ++ExpandCounter::ExpandCount;
    // Comes before anything is hidden or saved: with no unlock point to read a note value from,
    // the area stays closed and unsaved.
    if (!RebaseCarriedMoney()) {
        return;
    }
    RemoveWalls();
    Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::Success);
    SlideGrayVolume();
    Save();
    ScaleUp();
    SlideTexture();
    CloseCanvas();
    ReportRequirementEvents();
    if (auto* cutscene = Cutscene::StickmanTakeFlightController::Instance()) {
        cutscene->PlayAnim();
    }
    if (Player* player = _player.get()) {
        player->ClosePlayerModel();
    }
}

void ExpandController::OpenLastExpansion() {
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->OpenLevelEndCam();
    }
    // The map shows the next region uncover, then the level is won.
    if (auto* map = GamePlay::WorldMap::WorldMapUIController::Instance()) {
        map->StartNextLevelWorldMapAction();
    }
    Save();
    ScaleUp();
    SlideTexture();
    CloseCanvas();
    PlayerPrefKeys::SetIsGivenMoney(0);
    ParametricAnalyticsManager::FinishedState();
    ParametricAnalyticsManager::StartedState();
    // Unlike OpenExpansion, this path does not count itself; it sets the count back to zero for
    // the next map.
    ExpandCounter::ExpandCount = 0;
}

bool ExpandController::RebaseCarriedMoney() {
    using GamePlay::InteractionTriggers::UnlockTrigger;
    const engine::SceneObject* first =
        unlockableCanvasElements.empty() ? nullptr : unlockableCanvasElements.front().get();
    const UnlockTrigger* point = first ? first->GetComponent<UnlockTrigger>() : nullptr;
    if (!point) {
        Tavo::Corrin::Helper::LogError("Expansion without an unlock point:", sceneObject());
        return false;
    }
    PlayerMoney* money = _playerMoney.get();
    StackMoney* stack = _playerStackMoney.get();
    if (money && stack) {
        // The wallet becomes exactly what the stack shows, at the point's note value. Notes
        // worth more than a wallet can hold leave the stack, so the two still agree.
        const int32_t worth = MoneyRange::Times(stack->currentObjCount, point->moneyValue);
        stack->moneyValue = point->moneyValue;
        if (point->moneyValue > 0) {
            stack->RemoveNotes(stack->currentObjCount - stack->NotesFor(worth));
        }
        // For example, 30 notes at a point value of 5 are worth 150: a wallet holding 140 is
        // emptied here and then given 150, whatever the notes were worth before.
        money->SpendMoney(money->Money());
        money->AddMoney(worth);
    }
    return true;
}

// The sink height is a height to reach, not a distance, as the tween is not made relative: walls
// at different heights all end at y = -1 before they are hidden.
void ExpandController::RemoveWalls() {
    for (const engine::Ref<engine::SceneObject>& wallObject : walls) {
        if (wallObject) {
            HideWhenDone(
                engine::Tweens::MoveY(wallObject->transform(), kWallSinkHeight, kWallSinkSeconds)
                    .SetEase(engine::Ease::Linear),
                *wallObject);
        }
    }
}

void ExpandController::SlideGrayVolume() {
    if (!grayScaleEffectCube) {
        return;
    }
    // Relative, unlike the walls: with targetZ at 32.8, a volume at local z 5 ends at 37.8.
    HideWhenDone(engine::Tweens::LocalMoveZ(*grayScaleEffectCube, targetZ, kGraySlideSeconds)
                     .SetRelative()
                     .SetEase(engine::Ease::Linear),
                 grayScaleEffectCube->sceneObject());
}

// Each event goes out once per ground: the stored flag is set right after sending, so the replay
// on load finds it and sends nothing. A met Ad requirement has no event here.
void ExpandController::ReportRequirementEvents() {
    const int32_t id = groundID->id;
    for (const auto& requirement : unlockable->requirements) {
        if (!requirement.met) {
            continue;
        }
        if (requirement.requirementType == RequirementType::Money &&
            PlayerPrefKeys::GetExpandAlreadyEventMoney(id) != 1) {
            ParametricAnalyticsManager::StartUnlockArea(id);
            PlayerPrefKeys::SetExpandAlreadyEventMoney(id);
        }
        if (requirement.requirementType == RequirementType::Petrol &&
            PlayerPrefKeys::GetExpandAlreadyEventField(id) != 1) {
            ParametricAnalyticsManager::FinishedUnlockArea(id);
            PlayerPrefKeys::SetExpandAlreadyEventField(id);
        }
    }
}

void ExpandController::SetExpandAlreadyTriggered() {
    engine::Prefs::SetInt(AlreadyTriggeredKey(groundID->id), 1);
}

int32_t ExpandController::GetExpandAlreadyTriggered() const {
    return engine::Prefs::GetInt(AlreadyTriggeredKey(groundID->id), 0);
}

void ExpandController::SetUnlockableData() {
    if (GetExpandAlreadyTriggered() == 1 || unlockable->requirements.empty()) {
        return;
    }
    unlockable->requirements.front().requiredAmount =
        isLastExpand ? expandData.moneyValue : expandData.fieldValue;
}

void ExpandController::Save() {
    groundID->SaveOpenedGround();
}

// Hides the single wall at once, with no tween, in contrast to the entries of walls.
void ExpandController::ScaleUp() {
    if (wall) {
        wall->SetActive(false);
    }
}

void ExpandController::SlideTexture() {
    if (renderer) {
        renderer->sceneObject().SetActive(false);
    }
}

void ExpandController::CloseCanvas() {
    unlockable->sceneObject().SetActive(false);
}

}  // namespace Main::Scripts
