/*
 * Copies the configured icon and name onto the screen and animates it with two independent
 * routines, both started in OnCreate. One steps currentIndex through loadingTextArray, the other
 * keeps tweening a float of the material found beside the icon image. The references to these
 * pieces are tested before use, so a screen may lack the icon, the name or the loading text and
 * still run the rest.
 */
#include "game/ui/loading/SplashLoadingScreen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "game/framework/scene/GameConfigsSO.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/framework/utils/Helper.h"

namespace Main::Scripts {
namespace {

constexpr float kTextStepSeconds = 0.5f;
constexpr float kSweepDelay = 0.5f;

std::string UpperCase(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for a non-ASCII byte.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void SplashLoadingScreen::Setup() {
    const std::optional<Tavo::Corrin::GameConfigsSO> configs =
        Tavo::Corrin::GameConfigsSO::GetGameConfigsSO();
    if (!configs) {
        Tavo::Corrin::Helper::LogWarning(name(), "has no GameConfigs to show");
        return;
    }
    // A product without an icon of its own keeps the one the screen was built with.
    if (gameIconAnimation && !configs->icon.empty()) {
        gameIconAnimation->sprite = configs->icon;
    }
    if (productNameText) {
        productNameText->text = UpperCase(configs->productName);
    }
}

void SplashLoadingScreen::OnCreate() {
    if (gameIconAnimation) {
        iconMaterial_ = gameIconAnimation->sceneObject().GetComponent<engine::UiMaterial>();
    }
    currentIndex = 0;
    ShowLoadingText();
    StartRoutine(CycleLoadingText());
    StartRoutine(SweepIcon());
}

engine::Routine SplashLoadingScreen::CycleLoadingText() {
    while (!loadingTextArray.empty()) {
        co_await Tavo::Corrin::BetterWaitForSeconds::Wait(kTextStepSeconds);
        // Wraps to the first text: with the four default ones, index 3 gives (3 + 1) % 4 = 0.
        currentIndex = (currentIndex + 1) % static_cast<int>(loadingTextArray.size());
        ShowLoadingText();
    }
}

void SplashLoadingScreen::ShowLoadingText() {
    if (loadingText && !loadingTextArray.empty()) {
        loadingText->text = loadingTextArray[static_cast<size_t>(currentIndex)];
    }
}

engine::Routine SplashLoadingScreen::SweepIcon() {
    if (!iconMaterial_) {
        co_return;  // a screen without the icon shows only its texts
    }
    // Runs once ahead of the loop, so the ranges go 1 to 3, -0.5 to 0.5, 1 to 3 and so on. With
    // the default duration each takes 0.5 s of delay plus 1 s of movement.
    co_await Sweep(1.0f, 3.0f);
    while (true) {
        co_await Sweep(-0.5f, 0.5f);
        co_await Sweep(1.0f, 3.0f);
    }
}

engine::Routine SplashLoadingScreen::Sweep(float from, float to) {
    // Set before the delay, or the material would hold the last sweep's end value during the wait.
    SetProgression(from);
    co_await engine::Tweens::Float(
        from, to, duration, [this](float value) { SetProgression(value); }, this)
        .SetDelay(kSweepDelay)
        .SetEase(animationCurve);
}

void SplashLoadingScreen::SetProgression(float value) {
    if (iconMaterial_) {
        iconMaterial_->SetFloat(kProgression, value);
    }
}

}  // namespace Main::Scripts
