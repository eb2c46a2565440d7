/*
 * Runs a timer and a bar tween of equal length side by side: the tween only shows the progress,
 * while the timer in OnUpdate opens the prompt. FillUpTheBar supplies the helper, so it must come
 * before the time is up for the prompt to open.
 */
#include "game/helpers/HelperFillbarController.h"

#include "engine/graphics/WorldBar.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {

void HelperFillbarController::OnCreate() {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;
}

void HelperFillbarController::OnUpdate() {
    if (isOpenedPrompt || !canCountBegin) {
        return;
    }
    passingTime += engine::Time::deltaTime();
    if (passingTime <= OpenPromptTriggerDuration) {
        return;
    }
    // Set even when the HUD or the helper is absent, so one count makes one attempt.
    isOpenedPrompt = true;
    HelperStateMachine* helper = helperStateMachine.get();
    if (auto* hud = _inGameUI.get(); hud && helper) {
        hud->OpenHelperPromptUI(*helper);
    }
    ResetFillbar();
    passingTime = 0.0f;
}

void HelperFillbarController::FillUpTheBar(HelperStateMachine& helper) {
    // Repeated calls during a fill are ignored, or each would start another tween.
    if (isFillingUp) {
        return;
    }
    helperStateMachine = &helper;
    isFillingUp = true;
    if (engine::WorldBar* bar = fillbar.get()) {
        engine::Tweens::To([bar] { return bar->fill; }, [bar](float fill) { bar->fill = fill; },
                           1.0f, OpenPromptTriggerDuration, bar)
            .SetEase(engine::Ease::Linear)
            .SetId(HelperFillBarKey);
    }
}

void HelperFillbarController::ResetFillbar() {
    // The tween goes first, as a running one would overwrite the emptied bar.
    engine::Tweens::Kill(HelperFillBarKey);
    isFillingUp = false;
    passingTime = 0.0f;
    if (engine::WorldBar* bar = fillbar.get()) {
        bar->fill = 0.0f;
    }
}

void HelperFillbarController::OnDisable() {
    ResetFillbar();
}

}  // namespace Main::Scripts
