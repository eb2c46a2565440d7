/*
 * Ends the level exactly once, as a win or a loss, and opens the matching panel. SuccessGame and
 * FailGame share the isContinueOrFailed latch, so whichever comes first blocks the other. A win
 * also clears the level's stored progress and may first play queued prompts through
 * SuccessGameCor.
 */
#include "game/levels/UIManager.h"

#include "engine/input/Input.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameSettings.h"
#include "game/framework/scene/LevelManager.h"
#include "game/services/DebugFunctions.h"
#include "game/services/RwManager.h"
#include "game/upgrades/PlayerSaveSystem.h"
#include "game/upgrades/SkillManager.h"

namespace Tavo::Corrin::UI {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace

void UIManager::OnCreate() {
    const auto settings = GameSettings::GameSettingsSo();
    // All three conditions must hold; missing settings leave the shortcut off.
    winKeyEnabled = kDevelopmentBuild && settings && settings->IsDebugBuild;
    using DebugSystems::DebugFunctions;
    using Main::Scripts::RwManager;
    DebugFunctions::CreateDebugUIButton(
        [] {
            // The ads manager is looked up at each press, so it need not exist when the button is
            // made.
            if (auto* ads = RwManager::Instance()) {
                ads->TestInter();
            }
        },
        2, "Debug Button", this);
    DebugFunctions::CreateDebugUIButton(
        [] {
            if (auto* ads = RwManager::Instance()) {
                ads->TestRewarded();
            }
        },
        3, "Debug Button", this);
}

void UIManager::OnUpdate() {
    if (winKeyEnabled && engine::Input::GetKeyDown(engine::Key::W)) {
        SuccessGame();
    }
}

void UIManager::SuccessGame() {
    if (isContinueOrFailed) {
        return;
    }
    SceneManagement::LevelManager::InitLevelComplete();
    isContinueOrFailed = true;
    InGame::InGameUI* hud = InGameUI.get();
    if (hud) {
        hud->CloseAllUI();
    }
    // Only a win resets progress; FailGame leaves the upgrades, petrol and money as they are.
    ResetLevelProgress();
    // With prompts queued, the panel is left to the coroutine and opens after the last one;
    // otherwise it opens at once.
    if (!PromptList.IsNull()) {
        StartRoutine(SuccessGameCor());
    } else if (hud) {
        hud->OpenSuccessPanel();
    }
}

void UIManager::FailGame() {
    if (isContinueOrFailed) {
        return;
    }
    SceneManagement::LevelManager::InitLevelFail();
    isContinueOrFailed = true;
    if (InGame::InGameUI* hud = InGameUI.get()) {
        hud->OpenFailPanel();
    }
}

engine::Routine UIManager::SuccessGameCor() {
    // Each prompt is awaited before the next begins, so they never overlap.
    for (const SortedEnumerator::RoutineFactory& prompt : PromptList.GetInvocationList()) {
        co_await prompt();
    }
    // Cleared only after the loop has finished with the list, so that played prompts do not stay
    // queued.
    PromptList.SetNull();
    if (InGame::InGameUI* hud = InGameUI.get()) {
        hud->OpenSuccessPanel();
    }
}

void UIManager::ResetLevelProgress() {
    Main::Scripts::UpgradeButton::SkillManager::ResetCapacity();
    Main::Scripts::UpgradeButton::SkillManager::ResetHarvestSpeed();
    // The next level plays its opening cutscene.
    Main::Scripts::UpgradeButton::PlayerSaveSystem::SetLevelStarted(0);
    Main::Scripts::PlayerPrefKeys::SetPetrol(0);
    GameEconomy::ResetPlayerMoney();
}

}  // namespace Tavo::Corrin::UI
