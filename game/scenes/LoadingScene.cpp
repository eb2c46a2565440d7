/*
 * Puts a single canvas into the world and hangs the squares, the texts and the row of dots on its
 * transform, each at its own offset. The text widget gets its Setup call here, before the dots are
 * added.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/effects/TapFeedbackPrefab.h"
#include "game/ui/loading/LoadingWidgets.h"
#include "game/ui/loading/SplashLoadingScreen.h"

namespace Main::Scripts {
namespace {

// Over the level that loads behind it.
constexpr int kLoadingSortingOrder = 100;
constexpr int kDotCount = 5;
constexpr float kSquareSize = 120.0f;

}  // namespace

void BuildLoadingScene(engine::World& world) {
    namespace Widgets = LoadingWidgets;
    engine::Canvas& canvas = Widgets::AddScreen(world, "LoadingScreen", kLoadingSortingOrder);
    engine::Transform& screen = canvas.transform();
    Widgets::AddLoadingSquares(screen, {0, 260}, kSquareSize);
    SplashLoadingScreen& texts = Widgets::AddLoadingTexts(screen, {0, -120}, {0, -520});
    texts.Setup();
    Widgets::AddLoadingDots(screen, {0, -700}, kDotCount);
    // Goes on the canvas's own object, not on a child, so it belongs to the whole screen.
    Tavo::Corrin::UI::TapFeedback::AddTapFeedback(canvas.sceneObject());
}

}  // namespace Main::Scripts
