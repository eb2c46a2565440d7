/*
 * Checks how a font atlas measures text and lays it out as quads, in units where one line is 1
 * high. Layout fills a list of glyph quads and returns the size of the block, which must agree
 * with Measure. The last test opens a missing font file, which must leave an atlas that is usable
 * but has no text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/FontAtlas.h"

namespace {

const std::filesystem::path kFont =
    std::filesystem::path(CASHCROP_ASSETS_DIR) / "fonts" / "Quicksand-Bold.ttf";

TEST(FontAtlasTest, MeasuresAndLaysOutLinesOfText) {
    const engine::FontAtlas atlas(kFont);
    // Stops here if the font did not load, since text would then measure as zero and the checks
    // below would mislead.
    ASSERT_TRUE(atlas.hasFont());
    const glm::vec2 one = atlas.Measure("MAX");
    EXPECT_NEAR(one.y, 1.0f, 1e-5f);
    EXPECT_GT(one.x, atlas.Measure("I").x * 2.0f);
    EXPECT_EQ(atlas.Measure("").x, 0.0f);

    const glm::vec2 two = atlas.Measure("MAX\nYOUR CAPACITY");
    EXPECT_GE(two.y, 2.0f);
    EXPECT_GT(two.x, one.x);

    std::vector<engine::GlyphQuad> quads;
    const glm::vec2 block = atlas.Layout("$1.5K", engine::TextAlign::Left, quads);
    // One quad for each of the five characters.
    EXPECT_EQ(quads.size(), 5u);
    EXPECT_EQ(block, atlas.Measure("$1.5K"));
    for (const auto& q : quads) {  // inside the block: x from 0, y from 0 downwards
        // The margins leave room for glyphs that reach slightly past their advance or below the
        // line.
        EXPECT_GE(q.min.x, -0.1f);
        EXPECT_LE(q.max.x, block.x + 0.1f);
        EXPECT_LE(q.max.y, 0.1f);
        EXPECT_GE(q.min.y, -block.y - 0.3f);
        EXPECT_LT(q.uv.min.x, q.uv.max.x);
    }
}

TEST(FontAtlasTest, CentredLinesShareAMiddleAndUnknownCharactersShowAsQuestionMarks) {
    const engine::FontAtlas atlas(kFont);
    std::vector<engine::GlyphQuad> quads;
    const glm::vec2 block = atlas.Layout("WWWW\nI", engine::TextAlign::Center, quads);
    // Four for the W's and one for the I: the line break makes no quad, so the last quad is the
    // whole second line.
    ASSERT_EQ(quads.size(), 5u);
    const engine::GlyphQuad& i = quads.back();
    EXPECT_NEAR((i.min.x + i.max.x) * 0.5f, block.x * 0.5f, 0.1f);

    std::vector<engine::GlyphQuad> unknown;
    std::vector<engine::GlyphQuad> question;
    atlas.Layout("\xE2\x82\xAC", engine::TextAlign::Left, unknown);  // the euro sign
    atlas.Layout("?", engine::TextAlign::Left, question);
    // Three bytes but one quad: the text is read as UTF-8 characters, not byte by byte.
    ASSERT_EQ(unknown.size(), 1u);
    // The same place in the atlas means the same picture as the question mark.
    EXPECT_EQ(unknown[0].uv.min, question[0].uv.min);
    atlas.Layout("\xFF\xFE broken", engine::TextAlign::Left, unknown);  // must not crash
}

TEST(FontAtlasTest, WithoutAFontTextIsEmptyButShapesRemain) {
    const engine::FontAtlas atlas(std::filesystem::path("/nonexistent/font.ttf"));
    EXPECT_FALSE(atlas.hasFont());
    std::vector<engine::GlyphQuad> quads;
    EXPECT_EQ(atlas.Layout("MAX", engine::TextAlign::Center, quads), glm::vec2(0.0f));
    EXPECT_TRUE(quads.empty());
    // The disc still covers a real area of the atlas, so round shapes can be drawn without a font.
    EXPECT_LT(atlas.disc().min.x, atlas.disc().max.x);
}

}  // namespace
