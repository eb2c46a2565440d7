// The point under the pointer (a physics ray from the camera) and the sampled flight drawn on
// a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/utils/UsefulFunctions.h"

namespace {

using Tavo::Corrin::UsefulFunctions;

bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    return glm::length(a - b) < tolerance;
}

// A main camera at the origin looking along +z, the pointer in the middle of the screen, and
// a wall whose near face stands at z = 9.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        auto& eye = world.CreateObject("Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        camera = &eye.AddComponent<engine::Camera>();
        auto& wall = world.CreateObject("Wall");
        wall.transform().SetPosition({0, -5, 10});
        auto& box = wall.AddComponent<engine::BoxCollider>();
        box.SetCenter({0, 5, 0});
        box.SetSize({20, 10, 2});
        wallCollider = &box;
        PointAt(engine::ScriptedInput::kReferenceSize * 0.5f);
    }
    void PointAt(glm::vec2 referencePosition) {
        engine::ScriptedInput script;
        script.PointerMove(referencePosition);
        world.System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>(std::move(script)));
        world.Step(1.0f / 60.0f);
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::BoxCollider* wallCollider = nullptr;
};

TEST_F(PointerTest, ThePointerFindsTheColliderItShowsOrTheZeroVector) {
    EXPECT_TRUE(Near(UsefulFunctions::GetMouseWorldPosition3D(), {0, 0, 9}));
    EXPECT_TRUE(Near(UsefulFunctions::GetMouseWorldPosition3D(camera), {0, 0, 9}));

    // Nothing under the pointer: the camera turned away from the wall.
    camera->transform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(UsefulFunctions::GetMouseWorldPosition3D(), glm::vec3(0.0f));
    camera->transform().SetEulerAngles({0, 0, 0});
    wallCollider->SetEnabled(false);
    EXPECT_EQ(UsefulFunctions::GetMouseWorldPosition3D(), glm::vec3(0.0f));
}

TEST_F(PointerTest, TheDirectionToThePointerFallsBackToTheMainCamera) {
    EXPECT_TRUE(Near(UsefulFunctions::GetDirToMouseWorld({0, 0, 5}), {0, 0, 1}));
    EXPECT_TRUE(Near(UsefulFunctions::GetDirToMouseWorld({3, 0, 5}, camera),
                     glm::normalize(glm::vec3(-3, 0, 4))));
    EXPECT_EQ(UsefulFunctions::GetDirToMouseWorld({0, 0, 9}), glm::vec3(0.0f));
    // Nothing under the pointer: no direction, rather than one towards the origin.
    wallCollider->SetEnabled(false);
    EXPECT_EQ(UsefulFunctions::GetDirToMouseWorld({0, 0, 5}), glm::vec3(0.0f));
    wallCollider->SetEnabled(true);

    // Without any camera there is no pointer ray at all.
    world.Destroy(camera->sceneObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(UsefulFunctions::GetMouseWorldPosition3D(), glm::vec3(0.0f));
    EXPECT_EQ(UsefulFunctions::GetDirToMouseWorld({0, 0, 5}), glm::vec3(0.0f));
}

TEST(ObliquePathTest, ThePathHasResolutionPlusOnePointsFromStartToTargetOverTheApex) {
    engine::World world;
    auto& line = world.CreateObject("Path").AddComponent<engine::LineRenderer>();
    const glm::vec3 start{0, 1, 0};
    const glm::vec3 target{6, 2, -3};
    for (const int resolution : {1, 2, 10, 40}) {
        SCOPED_TRACE(resolution);
        UsefulFunctions::DrawObliquePath(line, start, target, 4.0f, resolution);
        ASSERT_EQ(line.positionCount(), resolution + 1);
        EXPECT_TRUE(Near(line.positions().front(), start));
        EXPECT_TRUE(Near(line.positions().back(), target));
        // Evenly spaced in time, so evenly spaced across the ground.
        const glm::vec3 step = line.positions()[1] - line.positions()[0];
        EXPECT_NEAR(step.x, 6.0f / static_cast<float>(resolution), 1e-4f);
    }
    const auto highest = std::max_element(line.positions().begin(), line.positions().end(),
                                          [](glm::vec3 a, glm::vec3 b) { return a.y < b.y; });
    EXPECT_NEAR(highest->y, 5.0f, 0.01f);
}

TEST(ObliquePathTest, ResolutionZeroDrawsTheStartAloneAndAnUnreachableTargetStaysAtStart) {
    engine::World world;
    auto& line = world.CreateObject("Path").AddComponent<engine::LineRenderer>();
    UsefulFunctions::DrawObliquePath(line, {1, 2, 3}, {6, 2, -3}, 4.0f, 0);
    ASSERT_EQ(line.positionCount(), 1);
    EXPECT_EQ(line.positions()[0], glm::vec3(1, 2, 3));

    // Gravity pulling up: no flight reaches the target.
    UsefulFunctions::DrawObliquePath(line, {1, 2, 3}, {6, 2, -3}, 4.0f, 3, 9.81f);
    ASSERT_EQ(line.positionCount(), 4);
    for (const glm::vec3& p : line.positions()) {
        EXPECT_EQ(p, glm::vec3(1, 2, 3));
    }
}

}  // namespace
