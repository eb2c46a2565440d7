/*
 * Builds the splash canvas, either as a screen inside a scene that is already being built or as a
 * scene of its own. The text widget is created first because the icon helper takes it as an
 * argument, and its Setup call comes after both.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/effects/TapFeedbackPrefab.h"
#include "game/ui/loading/LoadingWidgets.h"
#include "game/ui/loading/SplashLoadingScreen.h"

namespace Main::Scripts {
namespace {

// Above every other screen of the scene it shows in.
constexpr int kSplashSortingOrder = 100;
constexpr float kIconSize = 460.0f;

}  // namespace

void BuildSplashScreen(engine::World& world) {
    namespace Widgets = LoadingWidgets;
    engine::Canvas& canvas = Widgets::AddScreen(world, "SplashScreen", kSplashSortingOrder);
    engine::Transform& screen = canvas.transform();
    SplashLoadingScreen& splash = Widgets::AddLoadingTexts(screen, {0, -210}, {0, -820});
    Widgets::AddGameIcon(screen, {0, 230}, kIconSize, splash);
    // Keep this after AddGameIcon, which is handed the same widget.
    splash.Setup();
    Tavo::Corrin::UI::TapFeedback::AddTapFeedback(canvas.sceneObject());
}

void BuildSplashScene(engine::World& world) {
    BuildSplashScreen(world);
}

}  // namespace Main::Scripts
