#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/singleton/Singleton.h"
#include "game/framework/utils/SortedEnumerator.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"

namespace Tavo::Corrin::UI {

// The in-game screen manager, one per level scene: it holds the HUD and the money counter,
// and it is the one way a level is completed or failed, at most once per scene.
// It registers two developer buttons ("Debug Button": a test interstitial and a test rewarded
// video); in a development build whose settings say "IsDebugBuild", the key W wins the level.
class UIManager : public Singleton<UIManager> {
public:
    // Scene values.
    engine::Ref<InGame::InGameUI> InGameUI;
    engine::Ref<Currency::CurrencyUI> CurrencyUI;
    // Routines to play between a completed level and its success panel; nothing adds to it.
    SortedEnumerator PromptList;
    // The level has been completed or failed; never cleared within the scene.
    bool isContinueOrFailed = false;
    // The W shortcut; set when created. Off in release builds: W also steers the player.
    bool winKeyEnabled = false;

    // Completes the level: the level flow's completion step, capacity and harvest-speed levels
    // back to 1, the opening cutscene to play again, no petrol, no money; then the success
    // panel. Nothing the second time.
    void SuccessGame();
    // Fails the level: the level flow's failure step and the fail panel. Nothing once the
    // level has ended.
    void FailGame();

protected:
    void OnCreate() override;
    // The W shortcut.
    void OnUpdate() override;

private:
    // Plays the prompt routines one after the other, then shows the success panel.
    engine::Routine SuccessGameCor();
    static void ResetLevelProgress();
};

}  // namespace Tavo::Corrin::UI
