/*
 * Makes the button on its own object reload the current level. Without a button it logs a warning
 * and stays idle; without a GameManager at click time the click does nothing.
 */
#include "game/ui/RestartScene.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/utils/Helper.h"

namespace Tavo::Corrin {

void RestartScene::OnCreate() {
    auto* button = sceneObject().GetComponent<engine::Button>();
    if (!button) {
        Helper::LogWarning(*this, "has no button to restart the level with");
        return;
    }
    click_ = button->onClick.Subscribe([] {
        if (auto* flow = SceneManagement::GameManager::Instance()) {
            flow->LoadCurrentLevelScene(false);
        }
    });
}

}  // namespace Tavo::Corrin
