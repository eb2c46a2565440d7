// The widgets of the playing screen of the first level, each where a player can see and tap it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRect.h"
#include "game/rewards/HoverTimerController.h"
#include "game/rewards/MagnetTimerController.h"
#include "game/ui/InGameUI.h"
#include "game/ui/menu/PauseButton.h"
#include "level/LevelRun.h"

namespace {

struct Widget {
    std::string name;
    engine::Rect rect;
};

[[nodiscard]] engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::UiRect>();
    return rect ? rect->ScreenRect() : engine::Rect{};
}

[[nodiscard]] bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// The power-up countdowns show while the player rides or pulls notes in: neither may cover
// the map button, the top bar or the bonus offer, which the player taps meanwhile.
TEST(HudLayoutTest, NoWidgetOfThePlayingScreenCoversAnother) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    const auto& hud =
        run.world().FindObjectOfType<Tavo::Corrin::UI::InGame::InGameUI>()->transform();
    const auto part = [&hud](const char* name) {
        return Widget{name, ScreenRectOf(hud.Find(name)->sceneObject())};
    };
    const std::vector<Widget> widgets = {
        part("MoneyBar"),
        part("LevelBar"),
        part("PetrolBar"),
        part("WorldMapButton"),
        part("BonusCashUI"),
        {"PauseButton",
         ScreenRectOf(run.world().FindObjectOfType<Main::Scripts::PauseButton>()->sceneObject())},
        {"HoverTimer",
         ScreenRectOf(Reward::Skill::HoverTimerController::Instance()->sceneObject())},
        {"MagnetTimer",
         ScreenRectOf(Reward::Skill::MagnetTimerController::Instance()->sceneObject())},
    };
    for (size_t i = 0; i < widgets.size(); ++i) {
        EXPECT_GT(widgets[i].rect.size.x, 0.0f) << widgets[i].name;
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            EXPECT_FALSE(Overlap(widgets[i].rect, widgets[j].rect))
                << widgets[i].name << " and " << widgets[j].name;
        }
    }
}

}  // namespace
