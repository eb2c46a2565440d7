#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

// A corner of a UI triangle in its rectangle's own space.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// The triangles that show an image in its rectangle: the whole sprite, or the part its fill
// amount leaves (horizontal and vertical fills cut the rectangle, a radial fill is a pie
// sweeping from its origin). Sprites come from the atlas: "" is a plain colour, "circle" a
// disc, "rounded" a rectangle with rounded corners; any other name draws as a plain colour,
// since the game draws flat shapes.
class ImageGeometry {
public:
    struct Fill {
        Image::Type type = Image::Type::Simple;
        Image::FillMethod method = Image::FillMethod::Horizontal;
        int origin = 0;
        bool clockwise = true;
        float amount = 1.0f;
    };

    explicit ImageGeometry(const FontAtlas& atlas) : atlas_(atlas) {}

    // Appends triangles (three vertices each) to out.
    void Build(const Rect& rect, std::string_view sprite, const Fill& fill,
               std::vector<UiVertex>& out) const;

    [[nodiscard]] static Fill FillOf(const Image& image);

private:
    struct Quad {
        glm::vec2 min;
        glm::vec2 max;
        AtlasRect uv;
    };
    void SpriteQuads(const Rect& rect, std::string_view sprite, std::vector<Quad>& quads) const;
    static void AddClipped(const Quad& quad, const Rect& keep, std::vector<UiVertex>& out);
    static void AddRadial(const Rect& rect, AtlasRect uv, const Fill& fill,
                          std::vector<UiVertex>& out);

    const FontAtlas& atlas_;
    mutable std::vector<Quad> quads_;
};

}  // namespace engine
