/*
 * Sets blend shape weights on a renderer holding the squash box mesh and measures the blended
 * vertices by their highest point, widest x and lowest point. The weights belong to the renderer
 * and depend on its current mesh, so they are also checked before a mesh is set and after it is
 * replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/graphics/BlendShapeRenderer.h"

namespace {

using engine::BlendShapeMesh;
using engine::BlendShapeRenderer;

// The highest point and the widest x of the vertices.
glm::vec2 TopAndWidth(const std::vector<glm::vec3>& positions) {
    // Starts far below any real coordinate so that the first vertex replaces it; an empty list
    // would return this value.
    glm::vec2 extent{-1e9f};
    for (const glm::vec3& p : positions) {
        // The height goes into x and the width into y, matching the order of topAndWidth in the
        // cases.
        extent = glm::max(extent, glm::vec2(p.y, p.x));
    }
    return extent;
}

TEST(BlendShapeRendererTest, AWeightBlendsTheVerticesTowardsItsTargetShape) {
    engine::World world;
    auto& box = world.CreateObject("box").AddComponent<BlendShapeRenderer>();
    box.SetMesh(BlendShapeMesh::SquashBox());
    ASSERT_EQ(box.blendShapeCount(), 1);
    EXPECT_EQ(box.GetBlendShapeIndex("Squash"), 0);
    EXPECT_EQ(box.GetBlendShapeIndex("squash"), -1);  // names are case-sensitive

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    const struct {
        float weight;
        float held;  // the weight as stored
        glm::vec2 topAndWidth;
    } cases[] = {
        {0.0f, 0.0f, {0.5f, 0.5f}},  {1.0f, 1.0f, {0.0f, 0.75f}}, {0.5f, 0.5f, {0.25f, 0.625f}},
        {2.0f, 1.0f, {0.0f, 0.75f}}, {-1.0f, 0.0f, {0.5f, 0.5f}},
    };
    // At full weight the top drops from 0.5 to 0 and the half width grows from 0.5 to 0.75, so
    // weight 0.5 gives 0.25 and 0.625. Weights of 2 and -1 are stored as 1 and 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        box.SetBlendShapeWeight(0, c.weight);
        EXPECT_FLOAT_EQ(box.GetBlendShapeWeight(0), c.held);
        box.BlendedVertices(positions, normals);
        // The same vectors serve every case, so a constant size also shows that their contents are
        // replaced and not appended to.
        ASSERT_EQ(positions.size(), 24u);
        const glm::vec2 extent = TopAndWidth(positions);
        EXPECT_NEAR(extent.x, c.topAndWidth.x, 1e-5f);
        EXPECT_NEAR(extent.y, c.topAndWidth.y, 1e-5f);
        // The floor stays where it is.
        const auto lowest = std::min_element(positions.begin(), positions.end(),
                                             [](glm::vec3 a, glm::vec3 b) { return a.y < b.y; });
        EXPECT_FLOAT_EQ(lowest->y, -0.5f);
    }
}

TEST(BlendShapeRendererTest, IndexesTheMeshLacksAreIgnoredAndANewMeshStartsAtZero) {
    engine::World world;
    auto& box = world.CreateObject("box").AddComponent<BlendShapeRenderer>();
    EXPECT_EQ(box.GetBlendShapeIndex("Squash"), -1);  // no mesh yet
    box.SetBlendShapeWeight(0, 1.0f);
    EXPECT_EQ(box.GetBlendShapeWeight(0), 0.0f);
    box.SetMesh(BlendShapeMesh::SquashBox());
    box.SetBlendShapeWeight(0, 0.75f);
    box.SetBlendShapeWeight(1, 1.0f);
    box.SetBlendShapeWeight(-1, 1.0f);
    EXPECT_EQ(box.GetBlendShapeWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(box.GetBlendShapeWeight(0), 0.75f);
    // Setting an equal mesh again still resets the weight from 0.75 to 0.
    box.SetMesh(BlendShapeMesh::SquashBox());
    EXPECT_EQ(box.GetBlendShapeWeight(0), 0.0f);
}

}  // namespace
