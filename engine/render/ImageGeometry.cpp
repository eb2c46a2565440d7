/*
 * Turns an image's rectangle, sprite name and fill into a plain triangle list. Build picks the
 * route: partial radial fills become a fan from AddRadial, while everything else goes through
 * SpriteQuads and is cut by AddClipped. Positions have y up, and texture coordinates follow from a
 * point's place in its uncut rectangle, so filling reveals the sprite instead of squeezing it.
 * quads_ is scratch space reused between calls, so one object must not run Build on two threads at
 * once.
 */
#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// A radial fill is cut into this many steps per turn; a multiple of 8 puts the rectangle's
// corners exactly on step boundaries.
constexpr int kRadialSteps = 64;

glm::vec2 Lerp(AtlasRect uv, glm::vec2 t) {
    return glm::mix(uv.min, uv.max, t);
}

// Where a ray from the rectangle's centre at this angle (0 = up, growing clockwise) leaves it.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
    const glm::vec2 direction{std::sin(angle), std::cos(angle)};
    const glm::vec2 half = rect.size * 0.5f;
    // The nearer of the two side distances is the exit point. A direction almost parallel to an
    // axis never reaches that pair of sides, so it gets a huge distance instead of a division by
    // nearly zero.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.center() + direction * std::min(tx, ty);
}

}  // namespace

ImageGeometry::Fill ImageGeometry::FillOf(const Image& image) {
    return {image.type, image.fillMethod, image.fillOrigin, image.fillClockwise,
            image.fillAmount()};
}

void ImageGeometry::SpriteQuads(const Rect& rect, std::string_view sprite,
                                std::vector<Quad>& quads) const {
    quads.clear();
    if (sprite == "circle") {
        quads.push_back({rect.min, rect.max(), atlas_.disc()});
        return;
    }
    if (sprite != "rounded") {
        quads.push_back({rect.min, rect.max(), atlas_.white()});
        return;
    }
    // Nine pieces: the disc's quarters in the corners, white between them.
    const float radius = std::min(rect.size.x, rect.size.y) * 0.25f;
    // Corners are square with a side of a quarter of the shorter edge: a 100 x 40 rectangle has
    // radius 10, giving columns of 10, 80 and 10.
    const float xs[4] = {rect.min.x, rect.min.x + radius, rect.max().x - radius, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + radius, rect.max().y - radius, rect.max().y};
    const AtlasRect disc = atlas_.disc();
    const glm::vec2 mid = (disc.min + disc.max) * 0.5f;
    // The middle appears twice so that column 0 spans the disc's first half and column 2 its
    // second. The zero-wide span between them is never sampled, as non-corner pieces use white.
    const float us[4] = {disc.min.x, mid.x, mid.x, disc.max.x};
    const float vs[4] = {disc.min.y, mid.y, mid.y, disc.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool corner = row != 1 && col != 1;
            const AtlasRect uv =
                corner ? AtlasRect{{us[col], vs[row]}, {us[col + 1], vs[row + 1]}} : atlas_.white();
            quads.push_back({{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, uv});
        }
    }
}

void ImageGeometry::AddClipped(const Quad& quad, const Rect& keep, std::vector<UiVertex>& out) {
    const glm::vec2 lo = glm::max(quad.min, keep.min);
    const glm::vec2 hi = glm::min(quad.max, keep.max());
    // Pieces that fall wholly in the cut-away part, or only touch its border, add nothing.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return;
    }
    const glm::vec2 span = glm::max(quad.max - quad.min, glm::vec2(1e-12f));
    // Measured against the whole quad, not the clipped one: a quad from 0 to 10 cut at 5 ends
    // halfway through its texture.
    const auto uvAt = [&](glm::vec2 p) { return Lerp(quad.uv, (p - quad.min) / span); };
    const UiVertex a{lo, uvAt(lo)};
    const UiVertex b{{hi.x, lo.y}, uvAt({hi.x, lo.y})};
    const UiVertex c{hi, uvAt(hi)};
    const UiVertex d{{lo.x, hi.y}, uvAt({lo.x, hi.y})};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Builds the pie as triangles around the centre. at holds angles travelled from the origin, rising
// from 0 to sweep whichever way the fill turns; direction is applied only when converting back to
// a real angle. Build calls this only for amounts strictly between 0 and 1.
void ImageGeometry::AddRadial(const Rect& rect, AtlasRect uv, const Fill& fill,
                              std::vector<UiVertex>& out) {
    const glm::vec2 span = glm::max(rect.size, glm::vec2(1e-12f));
    const auto vertex = [&](glm::vec2 p) { return UiVertex{p, Lerp(uv, (p - rect.min) / span)}; };
    // Origins: 0 bottom, 1 right, 2 top, 3 left; angles count clockwise from up.
    const float start = glm::pi<float>() * (1.0f - 0.5f * static_cast<float>(fill.origin % 4));
    const float turn = glm::two_pi<float>();
    const float direction = fill.clockwise ? 1.0f : -1.0f;
    const float sweep = turn * fill.amount;

    // Evenly spaced steps, plus the rectangle's corners so its edges stay straight.
    std::array<float, kRadialSteps + 6> at{};
    size_t count = 0;
    // At most 65 step entries and 4 corners are written, which fits the 70 slots of at; raising
    // either count means enlarging the array.
    const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * fill.amount)));
    for (int i = 0; i <= steps; ++i) {
        // The last step is shortened to end exactly at the sweep: an amount of 0.3 is 19.2 steps,
        // so entry 20 is clamped to 19.2.
        at[count++] = std::min(sweep, turn * static_cast<float>(i) / kRadialSteps);
    }
    const float c = std::atan2(rect.size.x, rect.size.y);
    for (const float corner : {c, glm::pi<float>() - c, glm::pi<float>() + c, turn - c}) {
        // Adding two turns keeps fmod's input positive. In a square filled clockwise from the
        // bottom, the top right corner is at 45 - 180 + 720 = 585 degrees, so 225 along; a half
        // fill stops at 180 and leaves it out.
        const float along = std::fmod((corner - start) * direction + 2.0f * turn, turn);
        if (along > 0.0f && along < sweep) {
            at[count++] = along;
        }
    }
    std::sort(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(count));

    const UiVertex centre = vertex(rect.center());
    UiVertex previous = vertex(EdgePoint(rect, start));
    for (size_t i = 1; i < count; ++i) {
        // A corner can coincide with a step, which would make a triangle without area.
        if (at[i] <= at[i - 1]) {
            continue;
        }
        const UiVertex next = vertex(EdgePoint(rect, start + at[i] * direction));
        out.insert(out.end(), {centre, previous, next});
        previous = next;
    }
}

void ImageGeometry::Build(const Rect& rect, std::string_view sprite, const Fill& fill,
                          std::vector<UiVertex>& out) const {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    const bool filled = fill.type == Image::Type::Filled;
    if (filled && fill.amount <= 0.0f) {
        return;
    }
    SpriteQuads(rect, sprite, quads_);
    // A full circle skips the pie and is drawn from the ordinary quads, uncut.
    if (filled && fill.method == Image::FillMethod::Radial360 && fill.amount < 1.0f) {
        const AtlasRect uv =
            sprite == "circle" || sprite == "rounded" ? atlas_.disc() : atlas_.white();
        AddRadial(rect, uv, fill, out);
        return;
    }
    Rect keep = rect;
    if (filled && fill.method != Image::FillMethod::Radial360) {
        const int axis = fill.method == Image::FillMethod::Horizontal ? 0 : 1;
        // With a width of 200 and an amount of 0.25, cut is 150: the kept part is 50 wide and
        // starts at the left, or 150 further right when origin is 1.
        const float cut = rect.size[axis] * (1.0f - fill.amount);
        keep.size[axis] -= cut;
        if (fill.origin == 1) {
            keep.min[axis] += cut;  // fills from the right, or from the top
        }
    }
    for (const Quad& q : quads_) {
        AddClipped(q, keep, out);
    }
}

}  // namespace engine
