#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"

namespace Main::Scripts {

// The splash screen: the product's icon and name, a "LOADING" text whose dots count up every
// half second, and a sweep of light over the icon (its material's "_Progression").
class SplashLoadingScreen : public engine::Component {
public:
    static constexpr const char* kProgression = "_Progression";

    // Fills the icon and the product name from the "GameConfigs" asset; the splash scene's
    // builder calls it.
    void Setup();

    // Carries a UiMaterial with "_Progression".
    engine::Ref<engine::Image> gameIconAnimation;
    engine::Ref<engine::Text> productNameText;
    engine::Ref<engine::Text> loadingText;
    std::vector<std::string> loadingTextArray{"LOADING.", "LOADING..", "LOADING...", "LOADING"};
    int currentIndex = 0;
    // Seconds of one sweep, and its easing.
    float duration = 1.0f;
    engine::Curve animationCurve = engine::Curve::Linear();

protected:
    void OnCreate() override;

private:
    engine::Routine CycleLoadingText();
    engine::Routine SweepIcon();
    // Sets "_Progression" to `from`, then tweens it to `to` after the sweep's delay.
    engine::Routine Sweep(float from, float to);
    void SetProgression(float value);
    void ShowLoadingText();

    engine::Ref<engine::UiMaterial> iconMaterial_;
};

}  // namespace Main::Scripts
