#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/levels/levelselect/LevelUIStage.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Tavo::Corrin::UI::LevelScene {

class LevelUIController;

// One numbered button of the level list. Its look says whether the level is finished, the
// one reached so far or locked; a locked button cannot be pressed.
//
// Fixed children looked up when created: the first text and the first button among the
// children, and "StatusHolder" with "SuccessPanel", "CurrentLevelPanel" and "LockedPanel".
class LevelUI : public engine::Component {
public:
    int32_t levelID = 0;
    engine::Ref<LevelUIController> controller;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SceneObject> successPanel;
    engine::Ref<engine::SceneObject> currentLevelPanel;
    engine::Ref<engine::SceneObject> lockedPanel;
    engine::Ref<engine::Button> button;

    void Setup(int32_t levelID, LevelUIController& controller, LevelUIStage stage);

protected:
    void OnCreate() override;

private:
    engine::Subscription click_;
};

}  // namespace Tavo::Corrin::UI::LevelScene
