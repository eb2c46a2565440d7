/*
 * Waits for a tap on the adventure screen and then loads the current level. OnStart finds the tap
 * area and attaches the handler, OpenTapToStartPanel makes the area active once the journey is
 * over, and TapToStart lets one tap through.
 */
#include "game/levels/adventure/UIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/utils/EventTriggerExtensions.h"
#include "game/framework/utils/Helper.h"

namespace Adventure::UI {

using Main::Scripts::PlayerPrefKeys;
using Tavo::Corrin::Helper;

void UIManager::OnStart() {
    InGameUIPanel = transform();
    const engine::Transform* area = transform().Find("FullscreenTapToStart");
    if (!area) {
        Helper::LogWarning("The adventure screen has no child", "FullscreenTapToStart");
        // With no tap area there is no handler, and OpenTapToStartPanel then only updates the
        // level.
        return;
    }
    tapToStartEventTrigger = area->sceneObject().GetComponent<engine::EventTrigger>();
    if (engine::EventTrigger* trigger = tapToStartEventTrigger.get()) {
        const engine::Ref<UIManager> self(*this);
        tap_ = Tavo::Corrin::EventTriggerExtensions::AddListener(
            *trigger, engine::EventTrigger::Type::PointerDown, [self] {
                if (self) {
                    self->TapToStart();
                }
            });
    }
}

void UIManager::OpenTapToStartPanel(bool first) {
    if (first) {
        // Every call with first set adds one to the stored level, so it should be made once per
        // entry. It is done before a tap can request the level.
        PlayerPrefKeys::SetCurrentLevel(PlayerPrefKeys::CurrentLevel() + 1);
    }
    if (engine::EventTrigger* trigger = tapToStartEventTrigger.get()) {
        trigger->sceneObject().SetActive(true);
    }
}

void UIManager::TapToStart() {
    // A second tap before the level shows would start a second load.
    if (isLoading_) {
        return;
    }
    // Set before the load is requested and not cleared here, so later taps are ignored.
    isLoading_ = true;
    if (auto* flow = Tavo::Corrin::SceneManagement::GameManager::Instance()) {
        flow->LoadCurrentLevelScene(false);
    } else {
        Helper::LogWarning("No scene loader to load the level with");
    }
}

}  // namespace Adventure::UI
