#pragma once

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"
#include "game/framework/utils/SortedEnumerator.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"

namespace Tavo::Corrin::UI {

// The in-game screen manager, one per level scene: it holds the HUD and the money counter,
// and it is the one way a level is completed or failed, at most once per scene.
//
// To be completed with the level-end screens: completing a level runs the level flow's
// completion step, resets the per-level progress, records that the level ended and shows
// the success panel; the prompt routines, the debug buttons and the W shortcut come later.
class UIManager : public Singleton<UIManager> {
public:
    // Scene values.
    engine::Ref<InGame::InGameUI> InGameUI;
    engine::Ref<Currency::CurrencyUI> CurrencyUI;
    // Routines to play between a completed level and its success panel; nothing adds to it.
    SortedEnumerator PromptList;
    // The level has been completed or failed; never cleared within the scene.
    bool isContinueOrFailed = false;

    // Completes the level: the level flow's completion step, capacity and harvest-speed levels
    // back to 1, the opening cutscene to play again, no petrol, no money; then the success
    // panel. Nothing the second time.
    void SuccessGame();
    // Fails the level: the level flow's failure step and the fail panel. Nothing once the
    // level has ended.
    void FailGame();
};

}  // namespace Tavo::Corrin::UI
