/*
 * Gives one level button its number and look and passes presses on to the list. OnCreate finds the
 * children and subscribes to the click, and Setup then works on those references, so it must run
 * after creation. Until Setup has stored the controller, a press does nothing.
 */
#include "game/levels/levelselect/LevelUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/levelselect/LevelUIController.h"

namespace Tavo::Corrin::UI::LevelScene {
namespace {

// Without a holder every panel asked for is missing, so each one logs its own warning and stays
// null, which Show skips.
engine::SceneObject* Panel(const engine::Transform* holder, const char* name) {
    engine::Transform* panel = holder ? holder->Find(name) : nullptr;
    if (!panel) {
        Helper::LogWarning("The level button has no panel", name);
        return nullptr;
    }
    return &panel->sceneObject();
}

void Show(const engine::Ref<engine::SceneObject>& panel, bool shown) {
    if (engine::SceneObject* object = panel.get()) {
        object->SetActive(shown);
    }
}

}  // namespace

void LevelUI::OnCreate() {
    levelText = sceneObject().GetComponentInChildren<engine::Text>(true);
    button = sceneObject().GetComponentInChildren<engine::Button>(true);
    const engine::Transform* holder = transform().Find("StatusHolder");
    successPanel = Panel(holder, "SuccessPanel");
    currentLevelPanel = Panel(holder, "CurrentLevelPanel");
    lockedPanel = Panel(holder, "LockedPanel");
    if (engine::Button* pressable = button.get()) {
        // The handler tests this Ref at each press, so it does not depend on a raw pointer to a
        // button that may be gone.
        const engine::Ref<LevelUI> self(*this);
        click_ = pressable->onClick.Subscribe([self] {
            if (self && self->controller) {
                self->controller->OnLevelUIClicked(self->levelID);
            }
        });
    }
}

void LevelUI::Setup(int32_t level, LevelUIController& list, LevelUIStage stage) {
    levelID = level;
    controller = list;
    // All three go off first, so a repeated Setup with another stage leaves just one panel
    // showing.
    Show(successPanel, false);
    Show(currentLevelPanel, false);
    Show(lockedPanel, false);
    if (engine::Text* text = levelText.get()) {
        text->text = std::to_string(level);
    }
    const bool open = stage != LevelUIStage::Locked;
    if (engine::Button* pressable = button.get()) {
        pressable->interactable = open;
    }
    switch (stage) {
        case LevelUIStage::Success:
            Show(successPanel, true);
            break;
        case LevelUIStage::CurrentLevel:
            Show(currentLevelPanel, true);
            break;
        case LevelUIStage::Locked:
            Show(lockedPanel, true);
            break;
    }
}

}  // namespace Tavo::Corrin::UI::LevelScene
