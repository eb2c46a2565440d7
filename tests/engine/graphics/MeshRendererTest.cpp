/*
 * Follows single points through the matrix that takes a mesh into the world, to pin the order in
 * which the mesh's own placement and its object's transform combine. Results are compared per axis
 * with a small tolerance because the rotations are not exact in floating point.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"

namespace {

// The fourth component of 1 makes translations count; with 0 only rotation and scale would apply.
glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(MeshRendererTest, MeshPlacementAppliesScaleThenRotationThenOffsetInsideTheObject) {
    engine::World world;
    auto& object = world.CreateObject("barrel");
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    object.transform().SetLocalScale(glm::vec3(2.0f));
    auto& mesh = object.AddComponent<engine::MeshRenderer>(engine::Primitive::Cylinder);
    mesh.meshScale = {1.0f, 3.0f, 1.0f};
    mesh.meshRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    mesh.meshOffset = {0.0f, 0.5f, 0.0f};

    const glm::mat4 m = mesh.MeshToWorld();
    // The cylinder's top centre (0, 0.5, 0): stretched to 1.5, laid along -X, lifted by 0.5,
    // then doubled by the object and moved to x = 10.
    ExpectNear(Apply(m, {0.0f, 0.5f, 0.0f}), {10.0f - 3.0f, 1.0f, 0.0f});
    // Scale and rotation leave the mesh's origin in place, so only the offset shows: 0.5 doubled
    // by the object gives a height of 1.
    ExpectNear(Apply(m, {0.0f, 0.0f, 0.0f}), {10.0f, 1.0f, 0.0f});
}

TEST(MeshRendererTest, DefaultPlacementIsTheObjectItself) {
    engine::World world;
    auto& object = world.CreateObject("box");
    object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    ExpectNear(Apply(mesh.MeshToWorld(), {0.5f, 0.5f, 0.5f}), {1.5f, 2.5f, 3.5f});
}

}  // namespace
