/*
 * Chooses at level start between playing the opening cutscene and letting the player go at once.
 * PlayCutscene locks movement, speeds up one field and hides the active triggers; Release undoes
 * all of this when the animation reports its end. The two share the saved growth interval and the
 * list of hidden triggers, so Release relies on OnStart and PlayCutscene having filled them.
 */
#include "game/levels/StartGameManager.h"

#include "engine/core/SceneObject.h"
#include "game/levels/StickmanDivingController.h"
#include "game/money/SpawnMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/tutorial/FtueUI.h"
#include "game/upgrades/PlayerSaveSystem.h"
#include "game/ui/CameraManager.h"

namespace Cutscene {
namespace {

using Main::Scripts::UpgradeButton::PlayerSaveSystem;

// Seconds between two notes of the fast-growing field during the cutscene.
constexpr float kCutsceneGrowth = 0.1f;

void SetPlayerCanMove(bool canMove) {
    // Does nothing when there is no player or the player has no movement component.
    auto* player = Main::Scripts::Player::Instance();
    if (Main::Scripts::PlayerMovement* movement = player ? player->playerMovement.get() : nullptr) {
        movement->SetCanMove(canMove);
    }
}

void ShowJoystickHint() {
    if (auto* hints = Main::Scripts::Tutorial::FtueUI::Instance()) {
        hints->JoystickFtue(true);
    }
}

void CloseStartCam() {
    if (auto* cameras = Main::Scripts::CameraManager::Instance()) {
        cameras->CloseStartCam();
    }
}

}  // namespace

void StartGameManager::OnStart() {
    if (const Main::Scripts::SpawnMoney* spawner = _spawnMoney.get()) {
        // The interval is saved before PlayCutscene overwrites it: a field at 1.0 drops to 0.1 and
        // gets 1.0 back in Release.
        startMoneyInHowManySecond = spawner->moneyInHowManySecond;
    }
    if (engine::SceneObject* cutscene = _stickmanDivingGO.get()) {
        _stickmanDivingController =
            cutscene->GetComponentInChildren<StickmanDivingController>(true);
    }
    StickmanDivingController* diving = _stickmanDivingController.get();
    if (PlayerSaveSystem::GetLevelStartedValue() != 0 || !diving) {
        // Played already in this level (or nothing to play): the player starts at once.
        if (_stickmanDivingGO) {
            _stickmanDivingGO->SetActive(false);
        }
        CloseStartCam();
        canStart = true;
        ShowJoystickHint();
        return;
    }
    PlayCutscene();
    animationFinished_ = diving->OnAnimationFinished.Subscribe([this] { Release(); });
}

void StartGameManager::PlayCutscene() {
    // The controller is used untested, which holds because OnStart calls this only after finding
    // one.
    _stickmanDivingController->StartAnimation();
    SetPlayerCanMove(false);
    if (auto* cameras = Main::Scripts::CameraManager::Instance()) {
        cameras->OpenStartCam();
    }
    canStart = false;
    if (Main::Scripts::SpawnMoney* spawner = _spawnMoney.get()) {
        spawner->moneyInHowManySecond = kCutsceneGrowth;
    }
    ShowTriggers(false);
}

void StartGameManager::Release() {
    SetPlayerCanMove(true);
    CloseStartCam();
    // The level counts as started only once the cutscene has ended, so leaving it midway does not
    // mark it as played.
    PlayerSaveSystem::SetLevelStartedValue(1);
    ShowJoystickHint();
    canStart = true;
    if (Main::Scripts::SpawnMoney* spawner = _spawnMoney.get()) {
        spawner->moneyInHowManySecond = startMoneyInHowManySecond;
    }
    ShowTriggers(true);
}

void StartGameManager::ShowTriggers(bool shown) {
    if (!shown) {
        hiddenTriggers_.clear();
        for (const engine::Ref<engine::SceneObject>& trigger : triggers) {
            // Only active triggers are recorded: of five with two already off, three are hidden
            // and the same three come back.
            if (trigger && trigger->activeSelf()) {
                trigger->SetActive(false);
                hiddenTriggers_.push_back(trigger);
            }
        }
        return;
    }
    for (const engine::Ref<engine::SceneObject>& trigger : hiddenTriggers_) {
        if (trigger) {
            trigger->SetActive(true);
        }
    }
    // With the list emptied, showing again without a new hide changes nothing.
    hiddenTriggers_.clear();
}

}  // namespace Cutscene
