#include "game/services/BannerCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts::BannerCanvas {
namespace {

// Over the game's screens, under the publisher's full-screen ads.
constexpr int kSortingOrder = 1004;
// Wider than any screen: the strip spans the bottom edge in landscape too.
constexpr float kWidth = 3000.0f;

}  // namespace

engine::SceneObject& Build(engine::Transform& parent) {
    engine::SceneObject& root = parent.sceneObject().world().CreateObject("BannerCanvas", &parent);
    root.AddComponent<engine::UiRect>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.referenceResolution = {1125.0f, 2436.0f};
    canvas.matchWidthOrHeight = 1.0f;
    UiLayout::AddImage(root.transform(), "BannerImage",
                       {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {kWidth, kHeight}},
                       UiLayout::Colors::kWhite, "");
    return root;
}

}  // namespace Main::Scripts::BannerCanvas
