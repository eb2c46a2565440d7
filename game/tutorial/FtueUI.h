#pragma once

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts::Tutorial {

// The tutorial canvas and its three hints, found among its children by name when it wakes:
// "JoystickFtue" (how to move, shown whenever a level becomes playable until the first
// push), "PathDragDropFtue" and "DragFtue".
class FtueUI : public Tavo::Corrin::Singleton<FtueUI> {
public:
    engine::Ref<engine::SceneObject> joystickFtue;
    engine::Ref<engine::SceneObject> pathDragDropFtue;
    engine::Ref<engine::SceneObject> dragFtue;

    void JoystickFtue(bool active);
    void DragFtue(bool active);
    void DragDropFtue(bool active);

protected:
    void OnCreate() override;
};

}  // namespace Main::Scripts::Tutorial
