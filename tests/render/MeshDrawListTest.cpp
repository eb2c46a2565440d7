/*
 * Checks how MeshDrawList turns mesh and line renderers into instances and runs: solid ones
 * grouped by primitive, see-through ones sorted by distance, hidden and out-of-view ones dropped.
 * Add puts objects into the fixture's world and notes their renderers in meshes; a test then
 * passes that list to Build with the shared camera and reads the result from list.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/MeshDrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Primitive;

class MeshDrawListTest : public ::testing::Test {
protected:
    // Each mesh is noted in order of creation. The returned reference lets a test hide, move or
    // scale it before Build reads it.
    engine::MeshRenderer& Add(Primitive p, float z, float alpha = 1.0f) {
        auto& object = world.CreateObject("mesh");
        object.transform().SetPosition({0, 0, z});
        auto& mesh = object.AddComponent<engine::MeshRenderer>(p, glm::vec4(1, 1, 1, alpha));
        meshes.push_back(&mesh);
        return mesh;
    }
    engine::World world;
    std::vector<engine::MeshRenderer*> meshes;
    // Looking along +Z from z = -10, 60 degrees up and down, as far as z = 90.
    engine::CameraView camera = engine::CameraView::FromMatrices(
        glm::lookAtLH(glm::vec3(0, 0, -10), glm::vec3(0), glm::vec3(0, 1, 0)),
        glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f));
    engine::MeshDrawList list;
};

TEST_F(MeshDrawListTest, OneRunPerPrimitiveAndSeeThroughOnesFarToNear) {
    Add(Primitive::Box, 1);
    Add(Primitive::Sphere, 2);
    Add(Primitive::Box, 3);
    Add(Primitive::Sphere, 4, 0.5f);
    Add(Primitive::Sphere, 9, 0.5f);
    Add(Primitive::Sphere, 5, 0.5f);
    Add(Primitive::Box, 6).visible = false;
    Add(Primitive::Box, 7, 0.0f);  // fully transparent: nothing to draw
    list.Build(meshes, camera);

    // Of the eight meshes, the hidden one and the one with alpha 0 drop out. Two boxes and one
    // sphere stay solid and three spheres are see-through, which makes six instances.
    ASSERT_EQ(list.solidRuns().size(), 2u);
    EXPECT_EQ(list.solidRuns()[0].primitive, Primitive::Box);
    EXPECT_EQ(list.solidRuns()[0].count, 2);
    EXPECT_EQ(list.solidRuns()[1].primitive, Primitive::Sphere);
    EXPECT_EQ(list.solidRuns()[1].count, 1);
    ASSERT_EQ(list.seeThroughRuns().size(), 1u);
    const auto& run = list.seeThroughRuns()[0];
    EXPECT_EQ(run.count, 3);
    ASSERT_EQ(list.instances().size(), 6u);
    // Column 3 of a model matrix is its position, so z tells which sphere this is. They were added
    // at 4, 9 and 5; seen from z = -10 the farthest must come first, so that nearer ones blend
    // over it.
    EXPECT_EQ(list.instances()[run.first].model[3].z, 9.0f);
    EXPECT_EQ(list.instances()[run.first + 1].model[3].z, 5.0f);
    EXPECT_EQ(list.instances()[run.first + 2].model[3].z, 4.0f);
}

TEST_F(MeshDrawListTest, MeshesWhollyOutOfViewAreLeftOut) {
    Add(Primitive::Box, -20);              // behind the camera
    Add(Primitive::Box, 200);              // beyond the far plane
    auto& aside = Add(Primitive::Box, 0);  // off to the side...
    // At 10 units from the camera the view reaches 10 * tan(30 degrees), about 5.8, to each side,
    // so a box at x = 30 is outside.
    aside.transform().SetPosition({30, 0, 0});
    auto& edge = Add(Primitive::Box, 0);  // ...but a big one reaches in
    edge.transform().SetPosition({9, 0, 0});
    // The centre at x = 9 is out of view too, but ten times the size the box spans x from 4 to 14
    // and reaches inside 5.8.
    edge.transform().SetLocalScale(glm::vec3(10.0f));
    Add(Primitive::Sphere, 5);
    list.Build(meshes, camera);
    ASSERT_EQ(list.instances().size(), 2u);
    EXPECT_EQ(list.instances()[0].model[3].x, 9.0f);
}

TEST_F(MeshDrawListTest, RebuildingStartsAfresh) {
    Add(Primitive::Capsule, 1);
    list.Build(meshes, camera);
    // A second build of the same mesh must still give one instance, not two, and a build from no
    // meshes must drop the earlier results.
    list.Build(meshes, camera);
    EXPECT_EQ(list.instances().size(), 1u);
    meshes.clear();
    list.Build(meshes, camera);
    EXPECT_TRUE(list.instances().empty());
    EXPECT_TRUE(list.solidRuns().empty());
}

TEST_F(MeshDrawListTest, ALineIsOneThinBoxPerPieceAmongTheBoxes) {
    Add(Primitive::Box, 1);
    auto& line = world.CreateObject("path").AddComponent<engine::LineRenderer>();
    line.width = 0.2f;
    line.color = {1, 0, 0, 1};
    // Three pieces, one of them of no length.
    line.SetPositions({{0, 0, 2}, {0, 0, 6}, {0, 0, 6}, {3, 4, 6}});
    auto& hidden = world.CreateObject("hidden").AddComponent<engine::LineRenderer>();
    hidden.SetPositions({{0, 0, 2}, {0, 0, 6}});
    hidden.visible = false;
    list.Build(meshes, {&line, &hidden}, camera);

    ASSERT_EQ(list.solidRuns().size(), 1u);
    // One mesh box and two line pieces: the piece of no length and the hidden line add nothing.
    EXPECT_EQ(list.solidRuns()[0].count, 3);
    // The first piece: centred between its points, 4 long along z, 0.2 across.
    const glm::mat4& piece = list.instances()[1].model;
    EXPECT_EQ(glm::vec3(piece[3]), glm::vec3(0, 0, 4));
    // The box is one unit wide, so the length of a matrix column is the box's size along that
    // axis.
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(piece[2])), 4.0f);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(piece[0])), 0.2f);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(piece[1])), 0.2f);
    EXPECT_EQ(list.instances()[1].color, glm::vec4(1, 0, 0, 1));
    // The slanting piece runs from (0, 0, 6) to (3, 4, 6): 5 long.
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(list.instances()[2].model[2])), 5.0f);
}

}  // namespace
