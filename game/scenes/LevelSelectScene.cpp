/*
 * Builds the level list screen: a canvas with a background, a title, an area for the level buttons
 * and a way back. The buttons are not made here; LevelUIController receives BuildLevelButton as a
 * template, together with the area and the cell size to lay them out. BuildLevelButton therefore
 * works on whatever object it is given and adds the face, number, status panels and LevelUI to it.
 */
#include "game/scenes/LevelSelectScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/levels/levelselect/LevelUI.h"
#include "game/levels/levelselect/LevelUIController.h"
#include "game/ui/RestartScene.h"
#include "game/ui/UiLayout.h"
#include "game/ui/effects/TapFeedbackPrefab.h"

namespace Main::Scripts {
namespace {

using namespace UiLayout;
using Tavo::Corrin::UI::LevelScene::LevelUI;
using Tavo::Corrin::UI::LevelScene::LevelUIController;

constexpr glm::vec2 kButtonSize{260.0f, 260.0f};
constexpr glm::vec4 kBackground{0.55f, 0.8f, 0.95f, 1.0f};
constexpr glm::vec4 kLockedShade{0.2f, 0.22f, 0.28f, 0.78f};

// A strip across the lower part of the button that says what the level is.
void AddPanel(engine::Transform& holder, const char* name, const char* caption, glm::vec4 colour) {
    // The strip is 260 - 36 = 224 wide, which leaves 18 on either side, the same as the space
    // below it.
    engine::Image& panel = AddImage(holder, name,
                                    {.anchor = {0.5f, 0.0f},
                                     .pivot = {0.5f, 0.0f},
                                     .position = {0.0f, 18.0f},
                                     .size = {kButtonSize.x - 36.0f, 70.0f}},
                                    colour);
    // Otherwise the strip could catch taps meant for the button under it.
    panel.raycastTarget = false;
    AddText(panel.transform(), "Caption", {.size = {kButtonSize.x - 36.0f, 70.0f}}, caption, 40.0f);
}

void BuildLevelButton(engine::SceneObject& root) {
    auto& rect = root.AddComponent<engine::UiRect>();
    rect.SetSizeDelta(kButtonSize);
    auto& face = root.AddComponent<engine::Image>();
    face.color = Colors::kCard;
    face.sprite = "rounded";
    auto& button = root.AddComponent<engine::Button>();
    // The button refers to the face on its own object, so the two belong together and the face
    // must not be removed alone.
    button.targetGraphic = &face;
    AddText(root.transform(), "LevelText",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -30.0f},
             .size = {kButtonSize.x, 130.0f}},
            "1", 110.0f, Colors::kInk);
    // The three status panels share this holder, and none of them is switched off here. The locked
    // one is added last and covers the full button.
    engine::UiRect& holder = AddStretched(root.transform(), "StatusHolder");
    AddPanel(holder.transform(), "SuccessPanel", "DONE", Colors::kMoneyGreen);
    AddPanel(holder.transform(), "CurrentLevelPanel", "PLAY", Colors::kRewardOrange);
    // The locked look greys the whole button over.
    engine::Image& locked =
        AddImage(holder.transform(), "LockedPanel", {.size = kButtonSize}, kLockedShade);
    // The shade is a look only: with raycasts off it does not hold back taps on the button.
    locked.raycastTarget = false;
    AddText(locked.transform(), "Caption",
            {.anchor = {0.5f, 0.0f},
             .pivot = {0.5f, 0.0f},
             .position = {0.0f, 18.0f},
             .size = {kButtonSize.x, 70.0f}},
            "LOCKED", 40.0f);
    // Added at the end, when the number and the status panels already exist below the root.
    root.AddComponent<LevelUI>();
}

void AddBackButton(engine::Transform& screen) {
    engine::Button& back = AddButton(screen, "BackButton",
                                     {.anchor = {0.5f, 0.0f},
                                      .pivot = {0.5f, 0.0f},
                                      .position = {0.0f, 160.0f},
                                      .size = {480.0f, 160.0f}},
                                     Colors::kMoneyGreen, "BACK", 72.0f);
    // Back to the level being played.
    back.sceneObject().AddComponent<Tavo::Corrin::RestartScene>();
}

}  // namespace

void BuildLevelSelectScene(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("LevelSelect");
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>();
    engine::UiRect& screen = AddStretched(root.transform(), "Screen");
    screen.sceneObject().AddComponent<engine::Image>().color = kBackground;
    AddText(screen.transform(), "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -170.0f},
             .size = {900.0f, 160.0f}},
            "LEVELS", 120.0f, Colors::kInk);
    // With the pivot at the top centre the area hangs down from 420 below the screen's top edge,
    // clear of the title, which ends at 330.
    engine::UiRect& content = AddRect(screen.transform(), "Content",
                                      {.anchor = {0.5f, 1.0f},
                                       .pivot = {0.5f, 1.0f},
                                       .position = {0.0f, -420.0f},
                                       .size = {960.0f, 1500.0f}});
    auto& list = screen.sceneObject().AddComponent<LevelUIController>();
    // A name and a build function, not a finished button, so nothing has to be cloned or hidden in
    // the scene.
    list.template_ = {"LevelButton", BuildLevelButton};
    list.content = content.transform();
    // Cells of 320 around buttons of 260 leave 60 between neighbours, and three cells take up
    // exactly the 960 width of the area.
    list.cellSize = {320.0f, 320.0f};
    AddBackButton(screen.transform());
    Tavo::Corrin::UI::TapFeedback::AddTapFeedback(root);
}

}  // namespace Main::Scripts
