/*
 * Builds the pieces of a loading screen in code: canvas and background, texts, icon with its
 * shine, dots and squares. AddRect and AddImage do the common work, and each larger builder adds
 * the component that animates its piece. Those components find or order their parts by child
 * index, so the order of creation matters for the dots and squares. AddLoadingTexts comes before
 * AddGameIcon, which needs the splash component it returns.
 */
#include "game/ui/loading/LoadingWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"
#include "game/ui/loading/IconSweepLook.h"
#include "game/ui/loading/LoadingSphereAnimation.h"
#include "game/ui/loading/LoadingSquareAnimation.h"
#include "game/ui/loading/SplashLoadingScreen.h"

namespace Main::Scripts::LoadingWidgets {
namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
constexpr glm::vec4 kOrange{0.98f, 0.55f, 0.25f, 1.0f};
constexpr glm::vec4 kLeaf{0.72f, 0.95f, 0.50f, 1.0f};
constexpr glm::vec4 kDarkGreen{0.12f, 0.38f, 0.18f, 1.0f};
constexpr float kDotSize = 44.0f;
// Measured from dot to dot: 76 less the dot's own 44 leaves 32 between neighbours.
constexpr float kDotSpacing = 76.0f;
constexpr float kSquareGap = 14.0f;
constexpr float kSweepSeconds = 1.2f;

engine::Image& AddSquare(engine::Transform& parent, const std::string& name, glm::vec2 position,
                         float size) {
    return AddImage(AddRect(parent, name, kCentre, position, {size, size}), "rounded", kGold);
}

}  // namespace

engine::Canvas& AddScreen(engine::World& world, const std::string& name, int sortingOrder) {
    engine::SceneObject& object = world.CreateObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    engine::UiRect& background = AddRect(object.transform(), "Background", kCentre, {}, {});
    // AddRect pins both anchors to one point; spreading them to the corners with zero size makes
    // the background fill the canvas.
    background.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    AddImage(background, "", kBackground);
    return canvas;
}

engine::UiRect& AddRect(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
    engine::SceneObject& object = parent.sceneObject().world().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    // With both anchors on the same point, the size delta is the rectangle's actual size, whatever
    // the parent measures.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& AddImage(engine::UiRect& rect, const std::string& sprite, glm::vec4 color) {
    auto& image = rect.sceneObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Text& AddText(engine::UiRect& rect, const std::string& text, float fontSize,
                      glm::vec4 color) {
    auto& words = rect.sceneObject().AddComponent<engine::Text>();
    words.text = text;
    words.fontSize = fontSize;
    words.color = color;
    return words;
}

SplashLoadingScreen& AddLoadingTexts(engine::Transform& screen, glm::vec2 namePosition,
                                     glm::vec2 loadingPosition) {
    auto& splash = screen.sceneObject().AddComponent<SplashLoadingScreen>();
    splash.productNameText = AddText(
        AddRect(screen, "ProductName", kCentre, namePosition, {1000, 170}), "", 150, kCream);
    splash.loadingText = AddText(
        AddRect(screen, "LoadingText", kCentre, loadingPosition, {700, 100}), "", 70, kCream);
    splash.duration = kSweepSeconds;
    splash.animationCurve = engine::Curve::EaseInOut();
    return splash;
}

// Needs the splash from AddLoadingTexts, which receives the icon image. The sweep value travels
// through the icon's material, where IconSweepLook reads it to move and fade the band.
void AddGameIcon(engine::Transform& screen, glm::vec2 position, float size,
                 SplashLoadingScreen& splash) {
    engine::UiRect& icon = AddRect(screen, "GameIcon", kCentre, position, {size, size});
    splash.gameIconAnimation = AddImage(icon, "rounded", kGold);
    auto& material = icon.sceneObject().AddComponent<engine::UiMaterial>();
    material.effect = "IconSweep";
    // The shine first, so it passes behind the mark.
    engine::UiRect& bandRect =
        AddRect(icon.transform(), "Shine", kCentre, {0, 0}, {size * 0.16f, size * 0.84f});
    // For an icon of 300 the band is 48 by 252. IconSweepLook gives it a travel of 300 - 2 * 48 =
    // 204, so it runs from -102 to 102 and its outer edge stops 24 short of the icon's.
    engine::Image& band = AddImage(bandRect, "rounded", glm::vec4(1.0f));
    band.raycastTarget = false;
    AddText(AddRect(icon.transform(), "Mark", kCentre, {0, 0}, {size, size}), "$", size * 0.7f,
            kDarkGreen);
    auto& look = icon.sceneObject().AddComponent<IconSweepLook>();
    // Both references must be set: IconSweepLook does nothing while either is missing.
    look.material = material;
    look.band = band;
}

void AddLoadingDots(engine::Transform& screen, glm::vec2 position, int count) {
    // Spacing lies between dots only, so 5 dots span 4 * 76 = 304 and sit at -152, -76, 0, 76 and
    // 152. A single dot gives a width of 0 and sits at 0.
    const float width = static_cast<float>(count - 1) * kDotSpacing;
    engine::UiRect& row = AddRect(screen, "LoadingDots", kCentre, position, {width, kDotSize});
    auto& dots = row.sceneObject().AddComponent<Tavo::Corrin::UI::LoadingSphereAnimation>();
    dots.startColor = kCream;
    dots.endColor = kOrange;
    // Dots are created left to right, because LoadingSphereAnimation takes the first and last
    // child as the ends of the row.
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) * kDotSpacing - width * 0.5f;
        AddImage(AddRect(row.transform(), "Dot", kCentre, {x, 0}, {kDotSize, kDotSize}), "circle",
                 kCream);
    }
}

void AddLoadingSquares(engine::Transform& screen, glm::vec2 position, float squareSize) {
    // Half a square plus half the gap. Squares of 100 sit at 57 on either side of the middle,
    // which leaves 14 between them, and the whole spans 214.
    const float offset = (squareSize + kSquareGap) * 0.5f;
    const float span = 2.0f * squareSize + kSquareGap;
    engine::UiRect& root = AddRect(screen, "LoadingSquares", kCentre, position, {span, span});
    engine::Transform& squares = root.transform();
    // Clockwise from the top left, so one quarter turn of the pivot takes a square to the
    // next place.
    AddSquare(squares, "Square1", {offset, offset}, squareSize);
    AddSquare(squares, "Square2", {offset, -offset}, squareSize);
    AddSquare(squares, "Square3", {-offset, -offset}, squareSize);
    // Has to be the fourth child, after squares 1..3, since FindParts looks for square 0 under the
    // child at index 3. It is centred on the group, so its turn carries square 0 around the
    // middle.
    engine::UiRect& pivot = AddRect(squares, "Pivot", kCentre, {0, 0}, {span, span});
    AddRect(pivot.transform(), "Corner", kCentre, {0, 0}, {span, span});
    // Must follow the corner: FindParts takes the pivot's second child as square 0.
    AddSquare(pivot.transform(), "Square0", {-offset, offset}, squareSize);
    auto& fold = root.sceneObject().AddComponent<LoadingSquareAnimation>();
    // The squares begin gold and the first fold brings in cream; after leaf the list wraps back to
    // gold.
    fold.colors = {kGold, kCream, kOrange, kLeaf};
    fold.scaleDownDuration = 0.45f;
    fold.scaleUpDuration = 0.45f;
    // A cycle waits 0.45 s to shrink, 0.6 * 0.6 = 0.36 s for the turn and 0.45 s to grow, about
    // 1.26 s. The last 0.24 s of the turn runs during the growth, so it ends well before the next
    // one starts.
    fold.rotationDuration = 0.6f;
}

}  // namespace Main::Scripts::LoadingWidgets
