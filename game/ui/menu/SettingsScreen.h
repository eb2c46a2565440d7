#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Button;
class Slider;
class Text;
class Transform;
struct UserSettings;
}  // namespace engine

namespace Main::Scripts {

// The player's settings as the pause menu shows them: music and effects volume (sliders),
// haptics, multisampling and full screen (buttons that step through their choices), and Back.
// Every change goes to the world's engine::SettingsStore at once.
class SettingsScreen final : public engine::Component {
public:
    // Builds the screen (hidden) under `parent`, a stretched rectangle.
    static SettingsScreen& Build(engine::Transform& parent);

    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectsSlider;
    engine::Ref<engine::Button> hapticsButton;
    engine::Ref<engine::Button> samplesButton;
    engine::Ref<engine::Button> fullscreenButton;
    engine::Ref<engine::Button> backButton;

    // Shows the screen with the settings as they stand.
    void Show();
    void Hide();

    // The captions of the buttons for a choice.
    [[nodiscard]] static std::string HapticsCaption(bool on);
    [[nodiscard]] static std::string SamplesCaption(int samples);
    [[nodiscard]] static std::string FullscreenCaption(bool on);
    // The multisampling choice after `samples`, round to the first.
    [[nodiscard]] static int NextSamples(int samples);

private:
    void Connect();
    void Refresh();
    template <class Edit>
    void Change(Edit edit);

    engine::Subscription music_;
    engine::Subscription effects_;
    engine::Subscription haptics_;
    engine::Subscription samples_;
    engine::Subscription fullscreen_;
};

}  // namespace Main::Scripts
