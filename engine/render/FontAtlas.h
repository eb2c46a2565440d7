#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A rectangle of the atlas in texture coordinates.
struct AtlasRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// One glyph of laid-out text, in line units (1 = the font's height), y pointing up, the
// block's top-left corner at the origin.
struct GlyphQuad {
    glm::vec2 min;
    glm::vec2 max;
    AtlasRect uv;
};

enum class TextAlign { Left, Center, Right };

// The one-channel texture every 2D drawing samples as coverage: the font's glyphs baked from
// a TrueType file, plus a white patch for solid shapes and two discs (a soft one for blob
// shadows, a crisp one for particles). Built on the CPU; the renderer uploads it.
class FontAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 1024;

    // Without a font file (or with a broken one) the atlas still has its shapes and text
    // simply draws nothing; the reason is logged.
    explicit FontAtlas(const std::filesystem::path& fontFile);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    [[nodiscard]] const std::vector<unsigned char>& pixels() const { return pixels_; }
    [[nodiscard]] bool hasFont() const { return font_ != nullptr; }
    [[nodiscard]] AtlasRect white() const { return white_; }
    [[nodiscard]] AtlasRect softDisc() const { return softDisc_; }
    [[nodiscard]] AtlasRect disc() const { return disc_; }

    // Lays out UTF-8 text (lines break at '\n') into `out`, which is cleared first, and
    // returns the block's width and height in line units. Characters the font lacks show
    // as '?'.
    glm::vec2 Layout(std::string_view text, TextAlign align, std::vector<GlyphQuad>& out) const;
    // The block size Layout would return, without the quads.
    [[nodiscard]] glm::vec2 Measure(std::string_view text) const;

private:
    struct Font;
    void BakeShapes();
    [[nodiscard]] float LineWidth(std::string_view line) const;

    std::vector<unsigned char> pixels_;
    std::unique_ptr<Font> font_;
    AtlasRect white_;
    AtlasRect softDisc_;
    AtlasRect disc_;
};

}  // namespace engine
