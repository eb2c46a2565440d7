/*
 * Checks how UI rectangles get their place on the screen from anchors, pivot, position and size,
 * and how that place follows changes. Tests build rectangles under a canvas or another rectangle,
 * alter the screen, the parent or the transform, and compare the resulting screen rectangle with
 * numbers worked out by hand. The origin is the lower-left corner and y grows upwards. Further
 * tests place a canvas in the 3D scene before a camera, and feed an image's fill amount with
 * values outside its range.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/UiScene.h"

using engine::Rect;
using engine::UiRect;
using test::UiScene;

namespace {

// Compares the lower-left corner and the size with a small tolerance, since the values come out of
// float transforms. `what` names the case in a failure message.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f) << what;
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f) << what;
}

// Sets the position last, when the anchors and pivot it is measured with are in place. The
// rectangle belongs to the scene's world, so the reference must not outlive `ui`.
UiRect& AddRect(UiScene& ui, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    auto& rect = ui.world.CreateObject("rect", &parent).AddComponent<UiRect>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The size is the anchor span times the parent's size, plus the size delta. The pivot point lies
// at the same fraction of the anchor span, moved by the position, and the lower-left corner is the
// pivot point minus pivot * size. For "stretched with margins" the width is 1000 - 40 = 960, the
// pivot point is at x = 100 + 500 = 600, and the left edge is 600 - 480 = 120.
TEST(UiRect, AnchorsPivotAndSizePlaceTheScreenRect) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // Inside a parent covering x 100..1100, y 200..2200 of the 1125 x 2436 screen.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {{550, 1175}, {100, 50}}},
        {"lower-left corner, pivot lower-left",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {{110, 220}, {100, 50}}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {{990, 2130}, {100, 50}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -100},
         {{120, 250}, {960, 1900}}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {{100, 2050}, {1000, 150}}},
        {"stretched, pivot off-centre, moved",
         {0, 0},
         {1, 0},
         {0, 0},
         {5, 5},
         {-10, 80},
         {{105, 205}, {990, 80}}},
    };
    for (const Case& c : cases) {
        // A fresh scene per case, so that no rectangle of an earlier case is present.
        UiScene ui;
        UiRect& parent = ui.Box("parent", {600, 1200}, {1000, 2000});
        const UiRect& rect =
            AddRect(ui, parent.transform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rect.ScreenRect(), c.expected, c.name);
        EXPECT_EQ(rect.anchoredPosition(), c.position) << c.name;
    }
}

TEST(UiRect, TheCanvasScalesToTheScreenHeight) {
    UiScene ui(2250, 4872);  // twice the reference: two pixels per canvas unit
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
    // In pixels the centre is 100 * 2 = 200 and the side 50 * 2 = 100, so the box starts at 200 -
    // 50 = 150.
    const UiRect& box = ui.Box("box", {100, 100}, {50, 50});
    ExpectRect(box.ScreenRect(), {{150, 150}, {100, 100}}, "box");

    // Doubling both sides above does not tell which one sets the scale. Here the height alone is
    // at its reference, and the factor stays 1.
    UiScene wide(2436, 2436);  // wider screen, same height: more canvas units across
    EXPECT_FLOAT_EQ(wide.canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(wide.canvas->screenSizeInCanvasUnits(), glm::vec2(2436, 2436));
}

TEST(UiRect, AScreenResizeKeepsAnchoredPositions) {
    UiScene ui;
    auto& input = ui.world.System<engine::InputSystem>();
    const UiRect& corner =
        AddRect(ui, ui.canvasObject->transform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100});
    UiRect& bar =
        AddRect(ui, ui.canvasObject->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80});
    const UiRect& inBar =
        AddRect(ui, bar.transform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {40, 40});
    // The new width moves what hangs on the right edge: the corner starts at 2000 - 10 - 100 =
    // 1890. The bar stretches from 1125 to 2000, and the nested rectangle follows the bar's new
    // right edge to 2000 - 40 = 1960.
    input.SetScreenSize(2000, 2436);
    ui.Frames(1);
    ExpectRect(corner.ScreenRect(), {{1890, 2326}, {100, 100}}, "corner");
    ExpectRect(bar.ScreenRect(), {{0, 0}, {2000, 80}}, "bar");
    ExpectRect(inBar.ScreenRect(), {{1960, 20}, {40, 40}}, "in bar");
}

TEST(UiRect, AUiBuiltInOnePieceLaysOutAgainstTheFinishedCanvas) {
    UiScene ui;
    UiRect* corner = nullptr;
    const engine::Prefab hud{
        "Hud", [&](engine::SceneObject& root) {
            // The canvas is added while the object is still being built, and the child is laid out
            // against it at once. The check runs without a frame in between, so the child must
            // already have the full screen as its parent: 1125 - 10 - 100 = 1015.
            root.AddComponent<engine::Canvas>();
            corner = &AddRect(ui, root.transform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100});
        }};
    ui.world.Instantiate(hud);
    ExpectRect(corner->ScreenRect(), {{1015, 2326}, {100, 100}}, "corner");
}

TEST(UiRect, MovingTheTransformMovesTheAnchoredPosition) {
    UiScene ui;
    UiRect& a = ui.Box("a", {100, 100}, {10, 10});
    UiRect& b = ui.Box("b", {700, 900}, {10, 10});
    a.transform().SetPosition(b.transform().position());  // a world-position move, as tweens do
    EXPECT_EQ(a.anchoredPosition(), glm::vec2(700, 900));
    ExpectRect(a.ScreenRect(), b.ScreenRect(), "moved onto b");
    // The moved position is kept from then on.
    a.SetSizeDelta({20, 20});
    EXPECT_EQ(a.anchoredPosition(), glm::vec2(700, 900));
}

TEST(UiRect, ChangingAParentsSizeKeepsChildrenAnchored) {
    UiScene ui;
    UiRect& parent = ui.Box("parent", {500, 500}, {200, 200});
    const UiRect& child = AddRect(ui, parent.transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20});
    // The pivot is in the middle, so the parent grows both ways from 400..600 to 300..700. The
    // child's right edge stays on the parent's: 700 - 20 = 680.
    parent.SetSizeDelta({400, 200});
    ExpectRect(child.ScreenRect(), {{680, 580}, {20, 20}}, "top-right child");
    // Changing the pivot keeps the position and shifts the rectangle, which now covers 500..900 by
    // 500..700. The child goes along to 900 - 20 = 880.
    parent.SetPivot({0, 0});  // the parent's rectangle now starts at its position
    ExpectRect(parent.ScreenRect(), {{500, 500}, {400, 200}}, "parent");
    ExpectRect(child.ScreenRect(), {{880, 680}, {20, 20}}, "child follows");
}

TEST(UiRect, ScaleAndRotationApplyAroundThePivot) {
    UiScene ui;
    UiRect& box = ui.Box("box", {500, 500}, {100, 40});
    // The pivot at 500 stays put while the half width grows from 50 to 100, so the left edge goes
    // to 400.
    box.transform().SetLocalScale({2, 2, 1});
    ExpectRect(box.ScreenRect(), {{400, 460}, {200, 80}}, "scaled");
    box.transform().SetLocalScale({1, 1, 1});
    box.transform().SetLocalEulerAngles({0, 0, 90});
    // The sides swap: 100 x 40 becomes 40 x 100 around the same centre, covering 480..520 by
    // 450..550.
    ExpectRect(box.ScreenRect(), {{480, 450}, {40, 100}}, "quarter turn");
    EXPECT_TRUE(box.ContainsScreenPoint({500, 545}));
    EXPECT_FALSE(box.ContainsScreenPoint({545, 500}));  // inside the unturned rectangle only
}

TEST(UiRect, AWorldSpaceCanvasIsARectangleInTheScene) {
    UiScene ui;
    auto& cameraObject = ui.world.CreateObject("Camera");
    cameraObject.AddComponent<engine::Camera>();  // at the origin looking along +Z
    auto& label = ui.world.CreateObject("Label");
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    label.transform().SetPosition({0, 0, 10});
    label.transform().SetLocalScale(glm::vec3(0.01f));  // 100 canvas units per world unit
    // Only the canvas was added here, and it already comes with a rectangle.
    UiRect& rect = *label.GetComponent<UiRect>();
    rect.SetSizeDelta({200, 100});

    // Corner 0 is the lower left and corner 2 the upper right. 200 units at 0.01 make 2 world
    // units, so x runs from -1 to 1.
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -1.0f, 1e-5f);
    EXPECT_NEAR(corners[0].y, -0.5f, 1e-5f);
    EXPECT_NEAR(corners[2].x, 1.0f, 1e-5f);
    EXPECT_NEAR(corners[2].z, 10.0f, 1e-5f);

    const Rect screen = rect.ScreenRect();
    EXPECT_NEAR(screen.center().x, 562.5f, 1e-2f);
    EXPECT_NEAR(screen.center().y, 1218.0f, 1e-2f);
    glm::vec2 local;
    // Three quarters across is a quarter of the width past the middle, 0.25 * 200 = 50. Local
    // points are thus in canvas units from the pivot, not in pixels or world units.
    ASSERT_TRUE(rect.ScreenPointToLocalPoint(screen.PointAt({0.75f, 0.5f}), local));
    EXPECT_NEAR(local.x, 50.0f, 1e-2f);
    EXPECT_NEAR(local.y, 0.0f, 1e-2f);

    // The tested point is the middle of the screen, on the line through the camera and the label.
    // A projection that ignored the sign of the depth would report a hit.
    label.transform().SetPosition({0, 0, -10});  // behind the camera
    EXPECT_FALSE(rect.ContainsScreenPoint({562.5f, 1218}));
}

TEST(Image, FillAmountStaysBetweenZeroAndOne) {
    struct Case {
        float set, expected;
    };
    // NaN comes right after a value that left the amount at 1, so the expected 0 shows that it is
    // replaced and not just ignored. A clamp made of comparisons needs care here, because NaN
    // fails them all.
    const Case cases[] = {{-0.5f, 0}, {0, 0},    {0.3f, 0.3f},
                          {1, 1},     {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    engine::Image image;
    for (const Case& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << c.set;
    }
}

}  // namespace
