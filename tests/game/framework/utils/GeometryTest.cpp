/*
 * Checks the geometry helpers against values that can be worked out by hand: camera visibility,
 * screen and canvas conversion, angles, distances, point layouts, a ballistic launch and transform
 * edits. The camera tests share a fixture whose 90 degree view makes the half height equal to the
 * depth. Vectors are mostly compared by distance within a tolerance, because trigonometry and
 * projection leave small float errors. The few exact comparisons cover results such as colours and
 * fallback values.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/framework/utils/TransformExtensions.h"
#include "game/framework/utils/UsefulFunctions.h"
#include "game/framework/utils/VectorExtensions.h"

namespace {

using namespace Tavo::Corrin;

bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    return glm::length(a - b) < tolerance;
}

// A main camera at the origin looking along +z with a 90 degree view on the default
// 1125 x 2436 screen: at depth d the view spans y in [-d, d] and x in [-d a, d a], a the aspect.
class UsefulFunctionsCameraTest : public ::testing::Test {
protected:
    UsefulFunctionsCameraTest() {
        auto& object = world.CreateObject("Camera");
        // The helpers are given no camera by these tests, so the tag is what lets them find this
        // one.
        object.SetTag(engine::Camera::kMainCameraTag);
        camera = &object.AddComponent<engine::Camera>();
        camera->fieldOfView = 90.0f;
    }
    engine::World world;
    engine::Camera* camera = nullptr;
};

TEST_F(UsefulFunctionsCameraTest, APointIsInsideOnlyStrictlyWithinTheViewAndInFront) {
    // At depth 5 the view reaches 5 up and 5a sideways. A factor of 4.9 is just inside, while 5
    // lies on the border and counts as outside.
    const float a = camera->aspect();
    const struct {
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {{0, 0, 5}, true},      {{4.9f * a, -4.9f, 5}, true}, {{0, 5, 5}, false},   // on the edge
        {{5 * a, 0, 5}, false}, {{0, -6, 5}, false},          {{0, 0, -5}, false},  // behind
        {{0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsefulFunctions::IsPositionInsideCamera(c.point), c.inside)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

TEST_F(UsefulFunctionsCameraTest, TheMainCameraIsFoundAgainOnceItIsGone) {
    // This first lookup matters: if the camera were remembered, a stale pointer would show up
    // after the destruction below.
    EXPECT_EQ(UsefulFunctions::MainCamera(), camera);
    world.Destroy(camera->sceneObject());
    // Stepping the world lets the destruction be carried out before the next lookup.
    world.Step(0.1f);
    EXPECT_EQ(UsefulFunctions::MainCamera(), nullptr);
    // The point was in view of the old camera; without a main camera the answer must be false.
    EXPECT_FALSE(UsefulFunctions::IsPositionInsideCamera({0, 0, 5}));
    auto& next = world.CreateObject("Camera 2");
    next.SetTag(engine::Camera::kMainCameraTag);
    auto& nextCamera = next.AddComponent<engine::Camera>();
    EXPECT_EQ(UsefulFunctions::MainCamera(), &nextCamera);
}

TEST_F(UsefulFunctionsCameraTest, ScreenAndCanvasConversions) {
    // Moving back by 10 puts the z = 0 plane at depth 10, where the view reaches 10 up and 10a,
    // about 4.62, sideways.
    camera->transform().SetPosition({0, 0, -10});
    const float width = camera->pixelWidth();
    const float height = camera->pixelHeight();
    // The screen centre looks straight at the origin of the z = 0 plane.
    EXPECT_TRUE(
        Near(UsefulFunctions::GetWorldPositionFromUI_Perspective({width / 2, height / 2, 0}),
             {0, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(UsefulFunctions::GetWorldPositionFromUI_Perspective({width, height / 2, 0}),
                     {10 * camera->aspect(), 0, 0}, 1e-3f));

    auto& canvas = world.CreateObject("Canvas").AddComponent<engine::Canvas>();
    auto& target = world.CreateObject("target").transform();
    const glm::vec2 canvasSize = canvas.rect()->rect().size;
    // The target still sits at the origin, in the middle of the view, so canvas positions are
    // measured from the canvas centre.
    EXPECT_TRUE(Near(glm::vec3(UsefulFunctions::WorldToCanvasPosition(target, canvas), 0),
                     {0, 0, 0}, 1e-2f));
    target.SetPosition({10 * camera->aspect(), 10, 0});  // the upper-right corner of the view
    const glm::vec2 corner = UsefulFunctions::WorldToCanvasPosition(target, canvas);
    EXPECT_NEAR(corner.x, canvasSize.x / 2, 0.05f);
    EXPECT_NEAR(corner.y, canvasSize.y / 2, 0.05f);
}

// Angles run counterclockwise from +x within 0 to 360, and the length of the vector does not
// matter. The 180 form shifts only the upper half: 270 becomes -90 and 315 becomes -45, while 180
// stays as it is.
TEST(VectorExtensionsTest, AnglesOfDirections) {
    const struct {
        glm::vec3 dir;
        float angle;
        int rounded;
        int rounded180;
    } cases[] = {
        {{1, 0, 0}, 0, 0, 0},        {{0, 2, 0}, 90, 90, 90},     {{-1, 0, 0}, 180, 180, 180},
        {{0, -1, 0}, 270, 270, -90}, {{1, -1, 0}, 315, 315, -45},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloat(c.dir), c.angle, 1e-3f);
        EXPECT_EQ(VectorExtensions::GetAngleFromVector(c.dir), c.rounded);
        EXPECT_EQ(VectorExtensions::GetAngleFromVector180(c.dir), c.rounded180);
    }
    // Here z takes the role of y, and the height of 7 is ignored.
    EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloatXZ({0, 7, -1}), 270.0f, 1e-3f);
}

TEST(VectorExtensionsTest, FlatDistancesAndRotations) {
    EXPECT_TRUE(Near(VectorExtensions::Flattened({1, 2, 3}), {1, 0, 3}));
    // Only x and z count: offsets of 3 and 4 give 5, whatever the height difference.
    EXPECT_FLOAT_EQ(VectorExtensions::FlatDistance({0, 5, 0}, {3, -2, 4}), 5.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::ManhattanDistance({1, 2, 3}, {-1, 0, 0}), 7.0f);
    EXPECT_TRUE(Near(VectorExtensions::Abs({-1, 2, -3}), {1, 2, 3}));
    EXPECT_TRUE(Near(VectorExtensions::ApplyRotationToVector({1, 0, 0}, 90), {0, 1, 0}));
    // In the XZ plane a positive angle turns +z towards +x.
    EXPECT_TRUE(Near(VectorExtensions::ApplyRotationToVectorXZ({0, 0, 1}, 90), {1, 0, 0}));
}

TEST(UsefulFunctionsTest, PointLayouts) {
    // The first point lies straight above the centre and the rest follow counterclockwise, here 90
    // degrees apart.
    const auto around = UsefulFunctions::GetPositionListAround({1, 1, 0}, 2.0f, 4);
    ASSERT_EQ(around.size(), 4u);
    EXPECT_TRUE(Near(around[0], {1, 3, 0}));
    EXPECT_TRUE(Near(around[1], {-1, 1, 0}));
    EXPECT_TRUE(Near(around[2], {1, -1, 0}));
    // 360 / 7 is 51 whole degrees: the seventh point stops short of closing the circle.
    const auto seven = UsefulFunctions::GetPositionListAround({0, 0, 0}, 1.0f, 7);
    EXPECT_TRUE(Near(seven[6], VectorExtensions::ApplyRotationToVector({0, 1, 0}, 306)));
    EXPECT_TRUE(UsefulFunctions::GetPositionListAround({0, 0, 0}, 1.0f, 0).empty());

    // A single distance is the spacing between rings: one point at radius 1.5, then two at radius
    // 3. The last is half a turn from the top, hence (0, -3, 0).
    const auto rings =
        UsefulFunctions::GetPositionListAround({0, 0, 0}, 1.5f, std::vector<int>{1, 2});
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_TRUE(Near(rings[0], {0, 1.5f, 0}));
    EXPECT_TRUE(Near(rings[2], {0, -3, 0}));
    // With a list of distances each ring has its own radius, so the second ring's only point is at
    // 5.
    const auto sized = UsefulFunctions::GetPositionListAround({0, 0, 0}, std::vector<float>{2, 5},
                                                              std::vector<int>{1, 1});
    EXPECT_TRUE(Near(sized[1], {0, 5, 0}));

    // The direction is normalised first: its length of 10 has no effect, and the third point is
    // two spacings of 2 from the start.
    const auto along = UsefulFunctions::GetPositionListAlongDirection({1, 0, 0}, {0, 0, 10}, 2, 3);
    EXPECT_TRUE(Near(along[2], {1, 0, 4}));

    // Including the start, three points leave two gaps of 2; without it, four points make four
    // gaps of 1 and begin at x = 1. Both forms end on the far point.
    const auto inclusive = UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {4, 0, 0}, 3, true);
    ASSERT_EQ(inclusive.size(), 3u);
    EXPECT_TRUE(Near(inclusive[0], {0, 0, 0}));
    EXPECT_TRUE(Near(inclusive[1], {2, 0, 0}));
    EXPECT_TRUE(Near(inclusive[2], {4, 0, 0}));
    const auto exclusive =
        UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {4, 0, 0}, 4, false);
    EXPECT_TRUE(Near(exclusive[0], {1, 0, 0}));
    EXPECT_TRUE(Near(exclusive[3], {4, 0, 0}));
    // One inclusive point leaves zero gaps to divide the length by, so the start alone is
    // expected.
    EXPECT_EQ(UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {4, 0, 0}, 1, true),
              std::vector<glm::vec3>{glm::vec3(0.0f)});
}

TEST(UsefulFunctionsTest, TextsColoursAndRanges) {
    EXPECT_EQ(UsefulFunctions::GetMonthName(0), "January");
    EXPECT_EQ(UsefulFunctions::GetMonthName(1), "February");
    EXPECT_EQ(UsefulFunctions::GetMonthName(11), "December");
    EXPECT_EQ(UsefulFunctions::GetMonthName(12), "January");
    // Months count from 0, and an index out of range gives January instead of wrapping round;
    // wrapping would turn -3 into October.
    EXPECT_EQ(UsefulFunctions::GetMonthName(-3), "January");
    EXPECT_EQ(UsefulFunctions::GetMonthNameShort(8), "Sep");
    EXPECT_EQ(UsefulFunctions::GetPercentString(0.256f), "26%");
    EXPECT_EQ(UsefulFunctions::GetPercentString(1.0f, false), "100");
    // Green climbs to full over the first half while red stays at 1, then red falls over the
    // second half.
    EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0.25f), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0.75f), glm::vec4(0.5f, 1, 0, 1));
    EXPECT_FLOAT_EQ(UsefulFunctions::Map(5, 0, 10, 100, 200), 150.0f);
    EXPECT_TRUE(UsefulFunctions::Is01(0.5f));
    EXPECT_FALSE(UsefulFunctions::Is01(0.0f));
    EXPECT_FALSE(UsefulFunctions::Is01(1.0f));
    EXPECT_TRUE(Near(UsefulFunctions::GetVectorFromAngle(90), {0, 1, 0}));
}

TEST(UsefulFunctionsTest, AnObliqueLaunchLandsOnTheTarget) {
    const glm::vec3 start{0, 1, 0};
    const glm::vec3 target{6, 2, -3};
    const float gravity = -9.81f;
    // The third argument is the apex height above the start, so the climb from y = 1 should peak
    // at y = 5.
    const glm::vec3 velocity = UsefulFunctions::ObliqueLaunch(start, target, 4.0f, gravity);
    // Fly until the fall passes the target's height again.
    glm::vec3 p = start;
    glm::vec3 v = velocity;
    float top = p.y;
    // A small step keeps the integration error well below the tolerances checked afterwards.
    const float dt = 1e-4f;
    // The upward test is needed because the start is lower than the target: on height alone the
    // loop would end before the first step.
    while (v.y > 0 || p.y > target.y) {
        v.y += gravity * dt;
        p += v * dt;
        top = std::max(top, p.y);
    }
    EXPECT_TRUE(Near(p, target, 0.02f));
    EXPECT_NEAR(top, start.y + 4.0f, 0.01f);
}

TEST(TransformExtensionsTest, PlacementAndHierarchy) {
    engine::World world;
    auto& root = world.CreateObject("root").transform();
    auto& child = world.CreateObject("child", &root).transform();
    auto& grandchild = world.CreateObject("grandchild", &child).transform();
    // Each call replaces one coordinate and keeps the other two, so the three edits add up to (3,
    // -1, 2).
    TransformExtensions::ChangeX(child, 3);
    TransformExtensions::ChangeY(child, -1);
    TransformExtensions::ChangeZ(child, 2);
    EXPECT_TRUE(Near(child.position(), {3, -1, 2}));

    // The layer reaches grandchildren too, but the transform passed in keeps its own.
    TransformExtensions::SetAllChildrenLayer(root, 5);
    EXPECT_EQ(root.sceneObject().layer(), 0);
    EXPECT_EQ(child.sceneObject().layer(), 5);
    EXPECT_EQ(grandchild.sceneObject().layer(), 5);

    auto& copy = world.CreateObject("copy").transform();
    child.SetLocalScale({2, 2, 2});
    TransformExtensions::CloneTransform(copy, child);
    EXPECT_TRUE(Near(copy.position(), child.position()));
    EXPECT_TRUE(Near(copy.localScale(), {2, 2, 2}));

    TransformExtensions::DestroyChildren(root);
    // The children are counted only after a step, once their destruction has been carried out.
    world.Step(0.1f);
    EXPECT_EQ(root.childCount(), 0);
}

}  // namespace
