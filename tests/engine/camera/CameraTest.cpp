/*
 * Checks Camera's conversions between world, viewport, screen and rays, its projection, and the
 * choice of the main camera. Expected values come from plain geometry or from a round trip: a
 * point is projected to the screen, turned back into a ray or a world point and compared with the
 * start. Pixel results depend on the screen size in the world's InputSystem, so the test that
 * varies it sets it before using the camera.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

using engine::Camera;
using engine::World;

namespace {

// Takes away the part of toPoint that runs along the ray; what is left is the perpendicular
// distance. For a ray from the origin along {1, 0, 0} and the point {3, 4, 0} that leaves {0, 4,
// 0}, so 4. The direction must have length 1. A point behind the origin is measured to the same
// line, so the side needs its own check.
float DistanceToRay(glm::vec3 point, const engine::Ray& ray) {
    const glm::vec3 toPoint = point - ray.origin;
    return glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
}

class CameraTest : public ::testing::Test {
protected:
    // The position is set before LookAt because the direction to the target depends on it.
    Camera& MakeCamera(glm::vec3 position, glm::vec3 lookAt) {
        auto& object = world.CreateObject("Camera");
        object.transform().SetPosition(position);
        object.transform().LookAt(lookAt);
        return object.AddComponent<Camera>();
    }

    World world;
};

TEST_F(CameraTest, TheViewLooksAlongPlusZWithYUpAndXRight) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    // The field of view is vertical, so half of it reaches tan(30 degrees) * 10, about 5.77 units,
    // above the centre at depth 10. The half width is that times the aspect.
    const float top = std::tan(glm::radians(30.0f)) * 10.0f;  // field of view 60
    struct Case {
        glm::vec3 world, viewport;
    };
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},    {{0, top, 10}, {0.5f, 1.0f, 10}},
        {{0, -top, 10}, {0.5f, 0.0f, 10}}, {{top * camera.aspect(), 0, 10}, {1.0f, 0.5f, 10}},
        {{0, 0, -5}, {0.5f, 0.5f, -5}},  // behind: negative depth
    };
    for (const Case& c : cases) {
        const glm::vec3 v = camera.WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(v.z, c.viewport.z, 1e-5f) << c.world.x << "," << c.world.y << "," << c.world.z;
    }
    // The screen is the viewport in pixels, origin bottom-left.
    const glm::vec3 screen = camera.WorldToScreenPoint({0, top, 10});
    // Half of a width of 1125 pixels, and the full height of 2436.
    EXPECT_NEAR(screen.x, 562.5f, 1e-3f);
    EXPECT_NEAR(screen.y, 2436.0f, 1e-2f);
}

TEST_F(CameraTest, WorldToScreenToRayRoundTrips) {
    struct Case {
        glm::vec3 cameraPosition, cameraTarget;
        float fieldOfView;
        int width, height;
    };
    const Case cases[] = {
        {{0, 14, -11.5f}, {0, 0, 0}, 60, 1125, 2436},  // the gameplay view from above
        {{5, 2, 5}, {-3, 1, 20}, 40, 1920, 1080},
        {{-8, 30, 4}, {-8, 0, 4.5f}, 80, 1125, 2436},  // nearly straight down
    };
    const glm::vec3 points[] = {{0, 0, 0}, {3, 0, 7}, {-4, 2, 1}, {1, 5, 15}};
    for (const Case& c : cases) {
        // A new world per case, so the screen size and camera of one case do not carry over to the
        // next.
        World fresh;
        fresh.System<engine::InputSystem>().SetScreenSize(c.width, c.height);
        auto& object = fresh.CreateObject("Camera");
        object.transform().SetPosition(c.cameraPosition);
        object.transform().LookAt(c.cameraTarget);
        Camera& camera = object.AddComponent<Camera>();
        camera.fieldOfView = c.fieldOfView;
        for (const glm::vec3 p : points) {
            const glm::vec3 toPoint = p - object.transform().position();
            // Depth is measured along the camera's forward direction, not as the straight distance
            // to the point; the z of a screen point means the same.
            const float depth = glm::dot(toPoint, object.transform().forward());
            if (depth <= camera.nearClipPlane) {
                continue;  // only points in front of the camera come back through rays
            }
            const glm::vec3 screen = camera.WorldToScreenPoint(p);
            // Dropping z leaves a pixel, which stands for a whole ray of points;
            // ScreenToWorldPoint below needs the z to pick one of them.
            const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
            EXPECT_LT(DistanceToRay(p, ray), 1e-3f);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.0f);
            // The depth in the screen point brings the point back.
            const glm::vec3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - p), 1e-3f);
            EXPECT_NEAR(screen.z, depth, 1e-4f);
        }
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera& camera = MakeCamera({1, 2, 3}, {1, 2, 10});
    const engine::Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
    // The camera looks along +Z from z = 3, so the near plane lies at 3 plus its distance.
    EXPECT_NEAR(ray.origin.z, 3.0f + camera.nearClipPlane, 1e-5f);
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
}

TEST_F(CameraTest, TheProjectionMapsNearAndFarToMinusOneAndOne) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    const glm::mat4 projection = camera.projectionMatrix();
    // Points in front have positive z for this projection. The result is homogeneous, so z counts
    // only after the division by w.
    const glm::vec4 nearPoint = projection * glm::vec4(0, 0, camera.nearClipPlane, 1);
    const glm::vec4 farPoint = projection * glm::vec4(0, 0, camera.farClipPlane, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 1});
    Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::main(), &first);
    // The tag outranks creation order: the second camera takes over from the first.
    tagged.sceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    // An inactive object and a disabled component both take a camera out of the choice. With
    // neither left main() returns null, so callers have to expect that.
    tagged.sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
