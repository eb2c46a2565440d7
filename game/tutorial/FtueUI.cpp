/*
 * Shows and hides the tutorial hints, which OnCreate finds by name among the canvas's children.
 * The children must exist by then; a hint that was not found stays null, and its calls do nothing.
 */
#include "game/tutorial/FtueUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Main::Scripts::Tutorial {
namespace {

engine::SceneObject* ChildNamed(const engine::Transform& parent, const char* name) {
    const engine::Transform* child = parent.Find(name);
    return child ? &child->sceneObject() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& hint, bool active) {
    if (engine::SceneObject* object = hint.get()) {
        object->SetActive(active);
    }
}

}  // namespace

void FtueUI::OnCreate() {
    joystickFtue = ChildNamed(transform(), "JoystickFtue");
    pathDragDropFtue = ChildNamed(transform(), "PathDragDropFtue");
    dragFtue = ChildNamed(transform(), "DragFtue");
}

void FtueUI::JoystickFtue(bool active) {
    Show(joystickFtue, active);
}

void FtueUI::DragFtue(bool active) {
    Show(dragFtue, active);
}

void FtueUI::DragDropFtue(bool active) {
    // This drives the "PathDragDropFtue" child; "DragFtue" belongs to DragFtue() above.
    Show(pathDragDropFtue, active);
}

}  // namespace Main::Scripts::Tutorial
