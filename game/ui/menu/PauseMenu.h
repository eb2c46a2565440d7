#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Button;
class SceneObject;
class World;
}  // namespace engine

namespace Main::Scripts {

class SettingsScreen;

// The menu over the stopped game: it shows while the world is paused (Esc, the HUD's pause
// button, the window losing the focus) and offers Resume, Settings and Quit.
class PauseMenu final : public engine::Component {
public:
    // Builds the menu (hidden) on a new object kept across scenes.
    static PauseMenu& Build(engine::World& world);

    engine::Ref<engine::SceneObject> screen;  // the dim and whichever card shows on it
    engine::Ref<engine::SceneObject> menu;    // Resume, Settings, Quit
    engine::Ref<SettingsScreen> settings;
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> quitButton;

    [[nodiscard]] bool showing() const;

protected:
    void OnPause(bool paused) override;

private:
    // Button presses reach the menu while the world is paused, when no OnStart would run.
    void Connect();
    void ShowMenu(bool show);

    engine::Subscription resumed_;
    engine::Subscription settingsOpened_;
    engine::Subscription quit_;
    engine::Subscription settingsClosed_;
};

}  // namespace Main::Scripts
