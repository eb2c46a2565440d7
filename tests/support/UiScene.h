#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace test {

// A world with a scripted pointer and a screen-space canvas. On the default 1125 x 2436
// screen one canvas unit is one pixel, and script positions are screen positions.
class UiScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit UiScene(int width = 1125, int height = 2436) {
        auto& input = world.System<engine::InputSystem>();
        input.SetScreenSize(width, height);
        script = &static_cast<engine::ScriptedInput&>(
            input.SetSource(std::make_unique<engine::ScriptedInput>()));
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    // A rectangle anchored at the parent's lower-left corner, centred on `center`.
    engine::UiRect& Box(const std::string& name, glm::vec2 center, glm::vec2 size,
                        engine::Transform* parent = nullptr) {
        auto& object = world.CreateObject(name, parent ? parent : &canvasObject->transform());
        auto& rect = object.AddComponent<engine::UiRect>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }

    // A box with a raycast image.
    engine::UiRect& Panel(const std::string& name, glm::vec2 center, glm::vec2 size,
                          engine::Transform* parent = nullptr) {
        engine::UiRect& rect = Box(name, center, size, parent);
        rect.sceneObject().AddComponent<engine::Image>();
        return rect;
    }

    engine::Button& AddButton(const std::string& name, glm::vec2 center, glm::vec2 size,
                              engine::Transform* parent = nullptr) {
        return Panel(name, center, size, parent).sceneObject().AddComponent<engine::Button>();
    }

    // A rectangle stretched over its whole parent.
    engine::UiRect& FullScreen(const std::string& name) {
        auto& object = world.CreateObject(name, &canvasObject->transform());
        auto& rect = object.AddComponent<engine::UiRect>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        object.AddComponent<engine::Image>();
        return rect;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }

    // Presses at one point and releases at another over two frames.
    void Tap(glm::vec2 at) { Press(at).Release(); }
    UiScene& Press(glm::vec2 at) {
        script->PointerDown(at);
        Frames(1);
        return *this;
    }
    UiScene& Move(glm::vec2 to) {
        script->PointerMove(to);
        Frames(1);
        return *this;
    }
    UiScene& Release() {
        script->PointerUp();
        Frames(1);
        return *this;
    }

    engine::World world;
    engine::ScriptedInput* script = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace test
