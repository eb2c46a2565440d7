/*
 * Builds a card of sliders and buttons and keeps it in step with the settings store. The handlers
 * wired in Connect all go through Change, which edits a copy of the current settings, hands it to
 * the store and then calls Refresh. Refresh reads the store again and rewrites the sliders and
 * captions. The screen keeps no copy of the settings between calls, so the store is the one place
 * where they live.
 */
#include "game/ui/menu/SettingsScreen.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {
namespace {

namespace Layout = UiLayout;

constexpr float kLabelSize = 60.0f;
constexpr glm::vec2 kRowButtonSize{760, 140};
constexpr glm::vec2 kTrackSize{440, 56};
constexpr float kHandleSize = 100.0f;

// A volume from 0 (left) to 1 (right): a track that takes the press, its fill and a handle.
engine::Slider& AddVolumeRow(engine::Transform& card, const char* name, float y) {
    Layout::AddText(
        card, std::string(name) + "Label",
        {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {70, y}, .size = {300, 120}}, name,
        kLabelSize, Layout::Colors::kInk, engine::Text::Alignment::MiddleLeft);
    // The half width of 220 brings x to -90 - 220 = -310, so a track placed by its centre ends 90
    // short of the card's right edge. The label is anchored to the left edge instead, and the two
    // share the row through the same y.
    engine::Image& track = Layout::AddImage(
        card, std::string(name) + "Slider",
        {.anchor = {1, 0.5f}, .position = {-90 - kTrackSize.x / 2, y}, .size = kTrackSize},
        Layout::Colors::kMutedInk);
    // The slider sits on the track's own object, with the fill and the handle as children of it.
    auto& slider = track.sceneObject().AddComponent<engine::Slider>();
    engine::UiRect& fill =
        *Layout::AddImage(track.transform(), "Fill", {}, Layout::Colors::kMoneyGreen)
             .sceneObject()
             .GetComponent<engine::UiRect>();
    // The slider moves the fill's right edge and the handle's anchors with its value.
    fill.SetPivot({0, 0.5f});
    // With no size delta the fill is exactly as large as the area its anchors span, which at first
    // is the whole track.
    fill.SetSizeDelta({0, 0});
    fill.SetAnchors({0, 0}, {1, 1});
    engine::UiRect& handle =
        *Layout::AddImage(track.transform(), "Handle", {.size = {kHandleSize, kHandleSize}},
                          Layout::Colors::kWhite, "circle")
             .sceneObject()
             .GetComponent<engine::UiRect>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    return slider;
}

engine::Button& AddRowButton(engine::Transform& card, const char* name, float y, glm::vec4 color) {
    // The caption follows the setting (Refresh).
    return Layout::AddButton(card, name, {.position = {0, y}, .size = kRowButtonSize}, color, " ",
                             kLabelSize);
}

void SetCaption(engine::Button& button, std::string caption) {
    // The text is looked up on each call, and a button that has none is left as it is.
    if (auto* text = button.sceneObject().GetComponentInChildren<engine::Text>(true)) {
        text->text = std::move(caption);
    }
}

engine::SettingsStore& Store() {
    // Asked of the current world on each call, so the screen holds no store pointer that could go
    // stale when the world changes.
    return engine::World::Current().System<engine::SettingsStore>();
}

}  // namespace

SettingsScreen& SettingsScreen::Build(engine::Transform& parent) {
    engine::SceneObject& root = Layout::AddStretched(parent, "Settings").sceneObject();
    engine::Transform& card =
        Layout::AddImage(root.transform(), "Card", {.size = {940, 1320}}, Layout::Colors::kCard)
            .transform();
    Layout::AddText(card, "Title", {.position = {0, 540}, .size = {800, 140}}, "Settings", 96.0f,
                    Layout::Colors::kInk);
    SettingsScreen& screen = root.AddComponent<SettingsScreen>();
    screen.musicSlider = &AddVolumeRow(card, "Music", 370);
    screen.effectsSlider = &AddVolumeRow(card, "Effects", 210);
    // The three setting buttons are 140 tall and stand 180 apart, which leaves gaps of 40.
    screen.hapticsButton = &AddRowButton(card, "Haptics", 30, Layout::Colors::kMutedInk);
    screen.samplesButton = &AddRowButton(card, "Multisampling", -150, Layout::Colors::kMutedInk);
    screen.fullscreenButton = &AddRowButton(card, "FullScreen", -330, Layout::Colors::kMutedInk);
    screen.backButton =
        &Layout::AddButton(card, "Back", {.position = {0, -520}, .size = {640, 150}},
                           Layout::Colors::kMoneyGreen, "Back", 64.0f);
    // Connect dereferences the two sliders and the three setting buttons, so they must be assigned
    // by now. It does not touch Back: the owner of the screen subscribes to that button and
    // decides what to return to.
    screen.Connect();
    // Hidden without a Refresh: the captions are still single spaces and the sliders do not yet
    // show the stored volumes. Show must be used to reveal the screen, because activating the
    // object directly would leave it that way.
    root.SetActive(false);
    return screen;
}

void SettingsScreen::Connect() {
    music_ = musicSlider->onValueChanged.Subscribe([this](float volume) {
        Change([volume](engine::UserSettings& s) { s.musicVolume = volume; });
    });
    effects_ = effectsSlider->onValueChanged.Subscribe([this](float volume) {
        Change([volume](engine::UserSettings& s) { s.effectsVolume = volume; });
    });
    haptics_ = hapticsButton->onClick.Subscribe(
        [this] { Change([](engine::UserSettings& s) { s.haptics = !s.haptics; }); });
    samples_ = samplesButton->onClick.Subscribe([this] {
        Change([](engine::UserSettings& s) { s.msaaSamples = NextSamples(s.msaaSamples); });
    });
    fullscreen_ = fullscreenButton->onClick.Subscribe(
        [this] { Change([](engine::UserSettings& s) { s.fullscreen = !s.fullscreen; }); });
}

// The template can be defined in this file because it is private and called from Connect alone.
template <class Edit>
void SettingsScreen::Change(Edit edit) {
    // A copy, so the fields the edit leaves alone go back unchanged and the store receives one
    // complete set.
    engine::UserSettings settings = Store().settings();
    edit(settings);
    Store().Change(engine::World::Current(), settings);
    // Comes after the store's Change, so the controls show what the store now holds and not merely
    // what was asked for.
    Refresh();
}

void SettingsScreen::Show() {
    sceneObject().SetActive(true);
    Refresh();
}

void SettingsScreen::Hide() {
    sceneObject().SetActive(false);
}

void SettingsScreen::Refresh() {
    const engine::UserSettings& settings = Store().settings();
    // Setting the sliders without a notification matters because a slider's own handler ends up
    // here through Change. A notification would call that handler again from inside itself.
    musicSlider->SetValueWithoutNotify(settings.musicVolume);
    effectsSlider->SetValueWithoutNotify(settings.effectsVolume);
    SetCaption(*hapticsButton, HapticsCaption(settings.haptics));
    SetCaption(*samplesButton, SamplesCaption(settings.msaaSamples));
    SetCaption(*fullscreenButton, FullscreenCaption(settings.fullscreen));
}

std::string SettingsScreen::HapticsCaption(bool on) {
    return on ? "Haptics: On" : "Haptics: Off";
}

std::string SettingsScreen::SamplesCaption(int samples) {
    // Tested first because this value stands for a choice and not for a number of samples. Of the
    // rest, 0 reads as off and others as a count, so 4 gives "Multisampling: 4x".
    if (samples == engine::UserSettings::kAutoSamples) {
        return "Multisampling: Auto";
    }
    return samples == 0 ? "Multisampling: Off" : fmt::format("Multisampling: {}x", samples);
}

std::string SettingsScreen::FullscreenCaption(bool on) {
    return on ? "Full screen: On" : "Full screen: Off";
}

int SettingsScreen::NextSamples(int samples) {
    const auto& levels = engine::UserSettings::kSampleLevels;
    // A value that is not in the list leads to the first level, just as the last one does, so one
    // press brings an unlisted setting back into the cycle. In a list of 0, 2, 4, say, 2 gives 4,
    // while both 4 and 3 give 0. The end test has to come before at + 1, which must not be formed
    // from the end pointer, and the list must not be empty.
    const auto* at = std::find(std::begin(levels), std::end(levels), samples);
    return at == std::end(levels) || at + 1 == std::end(levels) ? levels[0] : at[1];
}

}  // namespace Main::Scripts
