#include "game/ui/menu/PauseButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {
namespace {

// Under the petrol readout: the top bar's badges stand at 90 from the top and are 120 tall.
constexpr glm::vec2 kPosition{-40.0f, -240.0f};
constexpr float kSize = 120.0f;

}  // namespace

PauseButton& PauseButton::Add(engine::Transform& hud) {
    namespace Layout = UiLayout;
    engine::Button& button = Layout::AddButton(
        hud, "PauseButton",
        {.anchor = {1, 1}, .pivot = {1, 1}, .position = kPosition, .size = {kSize, kSize}},
        Layout::Colors::kBar, "II", 64.0f);
    auto& pause = button.sceneObject().AddComponent<PauseButton>();
    pause.clicked_ = button.onClick.Subscribe([] { engine::World::Current().SetPaused(true); });
    return pause;
}

}  // namespace Main::Scripts
