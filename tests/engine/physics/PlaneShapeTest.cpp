#include <random>

#include <gtest/gtest.h>

#include <box2d/b2_distance.h>

#include "engine/physics/PlaneShape.h"

namespace engine::testing {
namespace {

using Kind = ColliderFootprint::Kind;

ColliderFootprint Outline(Kind kind, glm::vec2 center, float angle) {
    ColliderFootprint footprint;
    footprint.kind = kind;
    footprint.center = center;
    footprint.angle = angle;
    footprint.radius = 0.4f;
    footprint.halfExtents = {0.9f, 0.3f};
    footprint.halfLength = 0.7f;
    footprint.maxY = 1.0f;
    return footprint;
}

// Box2D's general distance between the outlines (radii included): zero when they overlap.
float Gap(const PlaneShape& a, const PlaneShape& b) {
    b2DistanceInput input;
    input.proxyA.Set(&a.shape(), 0);
    input.proxyB.Set(&b.shape(), 0);
    input.transformA = a.placement();
    input.transformB = b.placement();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

// The quick tests for pairs with a circle must say what the general distance says, for every
// kind of partner, turned any way, on either side of the pair.
TEST(PlaneShapeTest, OverlapsAgreesWithTheGeneralDistanceForEveryPairOfKinds) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
    std::uniform_real_distribution<float> angle(-3.2f, 3.2f);
    const Kind kinds[] = {Kind::Circle, Kind::Box, Kind::Stadium};
    int overlapping = 0;
    int apart = 0;
    for (const Kind first : kinds) {
        for (const Kind second : kinds) {
            for (int i = 0; i < 400; ++i) {
                PlaneShape a;
                PlaneShape b;
                a.Set(Outline(first, {coordinate(random), coordinate(random)}, angle(random)));
                b.Set(Outline(second, {coordinate(random), coordinate(random)}, angle(random)));
                const float gap = Gap(a, b);
                if (gap > 0.0f && gap < 1e-3f) {
                    continue;  // touching within rounding: either answer is right
                }
                const bool expected = gap == 0.0f;
                SCOPED_TRACE(::testing::Message() << static_cast<int>(first) << " against "
                                                  << static_cast<int>(second) << ", pair " << i);
                EXPECT_EQ(a.Overlaps(b), expected);
                EXPECT_EQ(b.Overlaps(a), expected);
                (expected ? overlapping : apart) += 1;
            }
        }
    }
    // The placements cover both answers well.
    EXPECT_GT(overlapping, 500);
    EXPECT_GT(apart, 500);
}

TEST(PlaneShapeTest, TouchingOutlinesOverlapAndSeparateHeightsDoNot) {
    PlaneShape circle;
    PlaneShape box;
    circle.Set(Outline(Kind::Circle, {0.0f, 0.0f}, 0.0f));
    box.Set(Outline(Kind::Box, {1.3f, 0.0f}, 0.0f));  // its near side at x 0.4, the circle's edge
    EXPECT_TRUE(circle.Overlaps(box));
    EXPECT_TRUE(box.Overlaps(circle));

    ColliderFootprint above = Outline(Kind::Box, {0.0f, 0.0f}, 0.0f);
    above.minY = 1.5f;
    above.maxY = 2.0f;
    box.Set(above);
    EXPECT_FALSE(circle.Overlaps(box));
}

}  // namespace
}  // namespace engine::testing
