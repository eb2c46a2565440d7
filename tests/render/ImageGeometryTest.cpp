/*
 * Measures the triangles that ImageGeometry::Build makes for plain, sprite and partly filled
 * images by their total area and by where their vertices lie, not by an exact vertex list. The
 * fixture gives each test its own geometry and its own empty vertex list. A test builds into that
 * list and then hands it to Area; tests that measure several builds clear the list before each
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/ImageGeometry.h"

namespace {

using engine::Image;
using engine::ImageGeometry;

// Reads the vertices as triangles of three and adds up half the absolute cross product of two
// edges: (0,0), (4,0), (0,2) gives |4 * 2 - 0 * 0| * 0.5 = 4. Winding does not matter, but
// overlapping triangles count twice. An empty list gives 0.
float Area(const std::vector<engine::UiVertex>& v) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i + 1].position - v[i].position;
        const glm::vec2 b = v[i + 2].position - v[i].position;
        sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return sum;
}

class ImageGeometryTest : public ::testing::Test {
protected:
    // Built once for the whole class, while geometry and out are new for each test.
    static inline const engine::FontAtlas atlas{std::filesystem::path(CASHCROP_ASSETS_DIR) /
                                                "fonts" / "Quicksand-Bold.ttf"};
    ImageGeometry geometry{atlas};
    std::vector<engine::UiVertex> out;
};

TEST_F(ImageGeometryTest, FilledAreaIsTheFillAmountOfTheRectangle) {
    // A corner and a size: 200 by 40 makes the 8000 used below.
    const engine::Rect wide{{-100.0f, -20.0f}, {200.0f, 40.0f}};
    const struct {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.3f},
        {Image::FillMethod::Horizontal, 1, true, 0.3f},
        {Image::FillMethod::Vertical, 0, true, 0.75f},
        {Image::FillMethod::Vertical, 1, true, 0.1f},
        {Image::FillMethod::Radial360, 0, true, 0.5f},
        {Image::FillMethod::Radial360, 1, false, 0.125f},
        {Image::FillMethod::Radial360, 2, true, 0.9f},
        {Image::FillMethod::Radial360, 3, false, 0.37f},
    };
    for (const auto& c : cases) {
        out.clear();
        geometry.Build(wide, "", {Image::Type::Filled, c.method, c.origin, c.clockwise, c.amount},
                       out);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) +
                                 " origin " + std::to_string(c.origin);
        // A straight fill grows evenly, so 0.3 must give 2400. A sweep cuts by angle, which on a
        // long rectangle is not proportional to area, so for most radial cases only the bounds are
        // checked.
        if (c.method != Image::FillMethod::Radial360) {
            EXPECT_NEAR(Area(out), 8000.0f * c.amount, 0.5f) << what;
        } else if (c.origin % 2 == 0 && c.amount == 0.5f) {
            // Half a turn from the bottom or the top splits a rectangle in two halves.
            EXPECT_NEAR(Area(out), 4000.0f, 0.5f) << what;
        } else {
            EXPECT_GT(Area(out), 0.0f) << what;
            EXPECT_LT(Area(out), 8000.0f) << what;
        }
        // Clamping finds the nearest point of the rectangle, so a vertex that rounding puts
        // outside passes within 0.001.
        for (const auto& v : out) {
            EXPECT_TRUE(wide.Contains(v.position) ||
                        glm::distance(glm::clamp(v.position, wide.min, wide.max()), v.position) <
                            1e-3f)
                << what;
        }
    }
}

TEST_F(ImageGeometryTest, AFullRadialFillOrAFullSpriteCoversTheWholeRectangle) {
    const engine::Rect r{{0.0f, 0.0f}, {30.0f, 90.0f}};
    for (const char* sprite : {"", "rounded", "circle", "some_panel"}) {
        out.clear();
        // With default options the area is 30 * 90 = 2700 for each sprite name, so round shapes
        // must not cut away triangles.
        geometry.Build(r, sprite, {}, out);
        EXPECT_NEAR(Area(out), 2700.0f, 0.01f) << sprite;
    }
    for (const float amount : {0.999f, 0.25f}) {
        out.clear();
        geometry.Build(r, "", {Image::Type::Filled, Image::FillMethod::Radial360, 2, true, amount},
                       out);
        // The rectangle's corners are kept, so a sweep past them fills exactly.
        if (amount == 0.25f) {
            EXPECT_NEAR(Area(out), 2700.0f * 0.25f, 0.5f);  // the upper-right quarter
        } else {
            // The missing 0.36 degrees at the top leave a sliver of about 6.4, so roughly 2693.6
            // is expected.
            EXPECT_GT(Area(out), 2690.0f);
        }
    }
}

TEST_F(ImageGeometryTest, EmptyFillsAndEmptyRectanglesMakeNothing) {
    // Both builds share one list without clearing, so the single check covers the zero amount and
    // the zero width.
    geometry.Build({{0, 0}, {10, 10}}, "",
                   {Image::Type::Filled, Image::FillMethod::Horizontal, 0, true, 0.0f}, out);
    geometry.Build({{0, 0}, {0, 10}}, "", {}, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(ImageGeometryTest, HorizontalFillFromTheRightKeepsTheRightPart) {
    geometry.Build({{0, 0}, {100, 10}}, "rounded",
                   {Image::Type::Filled, Image::FillMethod::Horizontal, 1, true, 0.4f}, out);
    // Without vertices the loop below would pass without checking anything.
    ASSERT_FALSE(out.empty());
    for (const auto& v : out) {
        EXPECT_GE(v.position.x, 60.0f - 1e-3f);
    }
    EXPECT_NEAR(Area(out), 400.0f, 0.01f);
}

}  // namespace
