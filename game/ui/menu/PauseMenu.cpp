/*
 * Builds the pause menu once, hidden, and shows or hides it as the world's pause state changes.
 * The component sits on the root object, which stays active, while the Screen child below it is
 * what gets switched. Resume does not hide anything itself: it unpauses the world, and OnPause
 * then hides the screen. Opening and closing the settings swaps two cards over the same dim and
 * leaves the world paused.
 */
#include "game/ui/menu/PauseMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiLayout.h"
#include "game/ui/menu/SettingsScreen.h"

namespace Main::Scripts {
namespace {

namespace Layout = UiLayout;

// Over the HUD and its panels, under a full-screen ad.
constexpr int kSortingOrder = 4000;
constexpr glm::vec2 kButtonSize{640, 160};
constexpr float kCaptionSize = 64.0f;

engine::Button& AddMenuButton(engine::Transform& card, const char* name, float y, glm::vec4 color) {
    return Layout::AddButton(card, name, {.position = {0, y}, .size = kButtonSize}, color, name,
                             kCaptionSize);
}

}  // namespace

PauseMenu& PauseMenu::Build(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("PauseMenu");
    // The canvas's rectangle exists before the children lay out against it.
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    engine::Transform& screen = Layout::AddStretched(root.transform(), "Screen").transform();
    // The dim takes every press the menu does not, so none reaches the game below.
    Layout::AddImage(screen, "Dim", {.size = {4000, 4000}}, Layout::Colors::kDim, "");

    engine::SceneObject& menu = Layout::AddStretched(screen, "Menu").sceneObject();
    engine::Transform& card =
        Layout::AddImage(menu.transform(), "Card", {.size = {820, 900}}, Layout::Colors::kCard)
            .transform();
    Layout::AddText(card, "Title", {.position = {0, 330}, .size = {700, 140}}, "Paused", 96.0f,
                    Layout::Colors::kInk);
    PauseMenu& pauseMenu = root.AddComponent<PauseMenu>();
    pauseMenu.screen = &screen.sceneObject();
    pauseMenu.menu = &menu;
    // The buttons are 160 tall and stand 200 apart, which leaves gaps of 40.
    pauseMenu.resumeButton = &AddMenuButton(card, "Resume", 120, Layout::Colors::kMoneyGreen);
    pauseMenu.settingsButton = &AddMenuButton(card, "Settings", -80, Layout::Colors::kRewardOrange);
    pauseMenu.quitButton = &AddMenuButton(card, "Quit", -280, Layout::Colors::kPetrolRed);
    // The settings go under Screen beside Menu, not inside it, so that hiding Menu leaves them
    // visible.
    pauseMenu.settings = &SettingsScreen::Build(screen);
    // Connect dereferences the three buttons, the settings and their Back button, so it has to
    // come after all of these are assigned.
    pauseMenu.Connect();
    screen.sceneObject().SetActive(false);
    world.KeepAcrossScenes(root);
    return pauseMenu;
}

void PauseMenu::Connect() {
    resumed_ = resumeButton->onClick.Subscribe([] { engine::World::Current().SetPaused(false); });
    settingsOpened_ = settingsButton->onClick.Subscribe([this] {
        menu->SetActive(false);
        settings->Show();
    });
    quit_ = quitButton->onClick.Subscribe([] { engine::World::Current().Quit(); });
    settingsClosed_ = settings->backButton->onClick.Subscribe([this] {
        settings->Hide();
        menu->SetActive(true);
    });
}

bool PauseMenu::showing() const {
    // Also true while the settings card is open, since both cards share this screen.
    return screen && screen->activeSelf();
}

void PauseMenu::OnPause(bool paused) {
    ShowMenu(paused);
}

void PauseMenu::ShowMenu(bool show) {
    // A pause always opens on the menu itself, not on the settings left open before.
    settings->Hide();
    // Both cards are reset on hiding as well as on showing, so the screen is left in the same
    // state whichever card was open when the game resumed.
    menu->SetActive(true);
    screen->SetActive(show);
}

}  // namespace Main::Scripts
