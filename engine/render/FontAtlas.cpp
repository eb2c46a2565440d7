/*
 * Bakes glyphs and a few plain shapes into one byte-per-pixel image, then turns strings into
 * textured quads that sample it. The constructor draws the shapes first and publishes the font
 * last, so a failed load leaves usable shapes and a null font_, which Layout and Measure both
 * test. The pen moves in baked pixels with y down; results are divided by kBakePixels into line
 * units with y up. Both measuring and alignment rest on LineWidth, which must advance the pen
 * exactly as Layout does.
 */
#include "engine/render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kBakePixels = 64.0f;
constexpr int kShapeRows = 128;  // the bottom strip of the atlas holds the shapes
constexpr int kFontRows = FontAtlas::kHeight - kShapeRows;
constexpr int kAsciiFirst = 32;
constexpr int kAsciiCount = 95;
constexpr int kLatinFirst = 160;
constexpr int kLatinCount = 96;

// Decodes one UTF-8 sequence at text[i] and moves i past it; broken bytes read as '?'.
char32_t NextCodepoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0x80) {
        return U'?';
    }
    for (int k = 0; k < extra; ++k) {
        // A missing or wrong continuation byte ends the sequence without being consumed, so the
        // next call starts at that byte and a valid character after a cut-off one survives.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return U'?';
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, then gives 3 * 64 + 41 = 233.
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

AtlasRect RectOf(int x, int y, int w, int h) {
    const glm::vec2 size{FontAtlas::kWidth, FontAtlas::kHeight};
    return {glm::vec2(x, y) / size, glm::vec2(x + w, y + h) / size};
}

}  // namespace

struct FontAtlas::Font {
    // stbtt_fontinfo points into these bytes instead of copying them, so they must stay unchanged
    // for as long as info is used.
    std::vector<unsigned char> ttf;
    stbtt_fontinfo info{};
    stbtt_packedchar ascii[kAsciiCount]{};
    stbtt_packedchar latin[kLatinCount]{};
    float scale = 1.0f;   // pixels per font unit
    float ascent = 0.0f;  // pixels above the baseline
    float lineAdvance = 0.0f;

    // The packed glyph of a codepoint, or of '?' when the font lacks it.
    [[nodiscard]] const stbtt_packedchar* Find(char32_t cp, int& shown) const {
        // Only the two baked ranges are checked: U+20AC lies outside both and becomes '?'. shown
        // reports the character that stands in the text, so kerning looks up the visible pair.
        if (cp >= kAsciiFirst && cp < kAsciiFirst + kAsciiCount) {
            shown = static_cast<int>(cp);
            return &ascii[cp - kAsciiFirst];
        }
        if (cp >= kLatinFirst && cp < kLatinFirst + kLatinCount) {
            shown = static_cast<int>(cp);
            return &latin[cp - kLatinFirst];
        }
        shown = '?';
        return &ascii['?' - kAsciiFirst];
    }
};

FontAtlas::FontAtlas(const std::filesystem::path& fontFile)
    : pixels_(static_cast<size_t>(kWidth) * kHeight, 0) {
    BakeShapes();
    std::ifstream in(fontFile, std::ios::binary);
    auto font = std::make_unique<Font>();
    font->ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (font->ttf.empty() || stbtt_InitFont(&font->info, font->ttf.data(), 0) == 0) {
        Log::Error("Text will not be drawn: cannot read the font '{}'", fontFile.string());
        return;
    }
    stbtt_pack_context pack;
    // The packer clears the area it is given, so it gets only the top kFontRows rows; the full
    // height would wipe the shapes baked earlier. Padding of 2 pixels keeps filtered glyphs from
    // bleeding into each other.
    if (stbtt_PackBegin(&pack, pixels_.data(), kWidth, kFontRows, kWidth, 2, nullptr) == 0) {
        Log::Error("Text will not be drawn: the font atlas cannot be set up");
        return;
    }
    stbtt_pack_range ranges[2] = {};
    ranges[0] = {kBakePixels, kAsciiFirst, nullptr, kAsciiCount, font->ascii, 0, 0};
    ranges[1] = {kBakePixels, kLatinFirst, nullptr, kLatinCount, font->latin, 0, 0};
    if (stbtt_PackFontRanges(&pack, font->ttf.data(), 0, ranges, 2) == 0) {
        Log::Warn("Some glyphs of '{}' did not fit the atlas", fontFile.string());
    }
    stbtt_PackEnd(&pack);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
    font->scale = stbtt_ScaleForPixelHeight(&font->info, kBakePixels);
    font->ascent = static_cast<float>(ascent) * font->scale;
    // descent is negative below the baseline, so ascent - descent spans kBakePixels. With 1600,
    // -400 and a gap of 100, the scale is 64 / 2000 = 0.032 and the advance 67.2 pixels.
    font->lineAdvance = static_cast<float>(ascent - descent + lineGap) * font->scale;
    font_ = std::move(font);
}

FontAtlas::~FontAtlas() = default;

// Places the shapes side by side below the glyph rows: white in columns 0 to 31, the soft disc in
// 64 to 191, the crisp one in 208 to 335. The blank columns between them keep filtering from
// mixing neighbours.
void FontAtlas::BakeShapes() {
    const int top = kFontRows;
    // Solid shapes sample the middle of a white patch, far from its edges.
    for (int y = 0; y < 32; ++y) {
        std::fill_n(&pixels_[static_cast<size_t>(top + y) * kWidth], 32, 255);
    }
    white_ = RectOf(12, top + 12, 8, 8);
    constexpr int kDisc = kShapeRows;
    constexpr float kRadius = kDisc / 2.0f;
    for (int y = 0; y < kDisc; ++y) {
        for (int x = 0; x < kDisc; ++x) {
            const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - kRadius) / kRadius;
            // A solid core with a wide soft rim.
            const float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
            // A smoothstep falloff: full coverage up to r = 0.35, half at 0.675, none at the rim.
            const float soft = 1.0f - t * t * (3.0f - 2.0f * t);
            // (1 - r) * kRadius is the distance to the rim in pixels, so coverage drops from 1 to
            // 0 over the last pixel only.
            const float crisp = std::clamp((1.0f - r) * kRadius, 0.0f, 1.0f);
            const size_t row = static_cast<size_t>(top + y) * kWidth;
            pixels_[row + 64 + x] = static_cast<unsigned char>(soft * 255.0f);
            pixels_[row + 64 + kDisc + 16 + x] = static_cast<unsigned char>(crisp * 255.0f);
        }
    }
    softDisc_ = RectOf(64, top, kDisc, kDisc);
    disc_ = RectOf(64 + kDisc + 16, top, kDisc, kDisc);
}

// Returns baked pixels, not line units, and needs a loaded font. y is a dummy that stb requires;
// previous = 0 marks the line's start, where there is no pair to kern.
float FontAtlas::LineWidth(std::string_view line) const {
    float x = 0.0f;
    float y = 0.0f;
    int previous = 0;
    for (size_t i = 0; i < line.size();) {
        int shown = 0;
        const stbtt_packedchar* glyph = font_->Find(NextCodepoint(line, i), shown);
        if (previous != 0) {
            x += static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info, previous, shown)) *
                 font_->scale;
        }
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(glyph, kWidth, kHeight, 0, &x, &y, &q, 0);
        previous = shown;
    }
    return x;
}

glm::vec2 FontAtlas::Layout(std::string_view text, TextAlign align,
                            std::vector<GlyphQuad>& out) const {
    out.clear();
    const glm::vec2 block = Measure(text);
    if (!font_) {
        return block;
    }
    const float unit = 1.0f / kBakePixels;
    float baseline = font_->ascent;
    size_t start = 0;
    // The <= gives empty text one line and keeps an empty last line: "a\n" runs with start 0 and
    // 2, then stops at 3.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Undoes Measure's division to compare in pixels: a block 2 units wide is 128 pixels, so a
        // 100-pixel line has 28 to spare and starts at 14 when centred, 28 when right-aligned.
        const float spare = block.x / unit - LineWidth(line);
        float x = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? spare / 2 : spare;
        float y = baseline;
        int previous = 0;
        for (size_t i = 0; i < line.size();) {
            int shown = 0;
            const stbtt_packedchar* glyph = font_->Find(NextCodepoint(line, i), shown);
            if (previous != 0) {
                x += static_cast<float>(
                         stbtt_GetCodepointKernAdvance(&font_->info, previous, shown)) *
                     font_->scale;
            }
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(glyph, kWidth, kHeight, 0, &x, &y, &q, 0);
            previous = shown;
            if (q.x1 > q.x0 && q.y1 > q.y0) {
                // Negating y swaps top and bottom, so the quad's min takes y1 and the matching
                // texture row t1; changing one without the other turns glyphs upside down.
                out.push_back({{q.x0 * unit, -q.y1 * unit},
                               {q.x1 * unit, -q.y0 * unit},
                               {{q.s0, q.t1}, {q.s1, q.t0}}});
            }
        }
        baseline += font_->lineAdvance;
        start = end + 1;
    }
    return block;
}

glm::vec2 FontAtlas::Measure(std::string_view text) const {
    if (!font_) {
        return glm::vec2(0.0f);
    }
    float widest = 0.0f;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, LineWidth(text.substr(start, end - start)));
        ++lines;
        start = end + 1;
    }
    // The first line counts as kBakePixels and only later ones add the advance: three lines at
    // 67.2 give (64 + 134.4) / 64 = 3.1 units.
    const float height = kBakePixels + static_cast<float>(lines - 1) * font_->lineAdvance;
    return glm::vec2(widest, height) / kBakePixels;
}

}  // namespace engine
