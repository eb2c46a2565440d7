/*
 * Walks the object tree under each root canvas and turns its graphics into triangles for a sprite
 * batch. Collect picks and sorts the roots, Visit descends with the accumulated alpha, and
 * DrawGraphic sends each graphic to the code for its kind, which fills the vertex list that Emit
 * moves into world space. World canvases share one flush with the camera matrix, while screen
 * canvases are flushed one by one. The member vectors are scratch space that is cleared and
 * refilled, so no result in them outlasts the next use.
 */
#include "engine/render/UiPass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

TextAlign HorizontalOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::MiddleLeft:
        case Text::Alignment::LowerLeft:
            return TextAlign::Left;
        case Text::Alignment::UpperRight:
        case Text::Alignment::MiddleRight:
        case Text::Alignment::LowerRight:
            return TextAlign::Right;
        // The three centre alignments end up here.
        default:
            return TextAlign::Center;
    }
}

// 1 top, 0 middle, -1 bottom.
int VerticalOf(Text::Alignment a) {
    switch (a) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::UpperCenter:
        case Text::Alignment::UpperRight:
            return 1;
        case Text::Alignment::LowerLeft:
        case Text::Alignment::LowerCenter:
        case Text::Alignment::LowerRight:
            return -1;
        default:
            return 0;
    }
}

// From a screen-space canvas root's space to screen pixels, as Canvas::WorldToScreenPoint.
glm::mat4 ScreenFromCanvas(const Canvas& canvas) {
    // A canvas without a rect is treated as having its pivot in the middle.
    const glm::vec2 pivot = canvas.rect() ? canvas.rect()->pivot() : glm::vec2(0.5f);
    const float scale = canvas.scaleFactor();
    // The product applies right to left: world to canvas space, scale to pixels, then move the
    // origin to the pivot's place on screen. With pivot 0.5, scale 2 and a 1920 by 1080 screen,
    // local (100, 50) becomes (200, 100) and then (1160, 640). The zero z scale flattens the
    // canvas, so depth can't push it outside the -1 to 1 range of the projection.
    return glm::translate(glm::mat4(1.0f), glm::vec3(pivot * canvas.screenSize(), 0.0f)) *
           glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 0.0f)) *
           canvas.transform().worldToLocalMatrix();
}

}  // namespace

UiPass::UiPass(const FontAtlas& atlas) : atlas_(atlas), images_(atlas) {
    canvases_.reserve(16);
    vertices_.reserve(1024);
    glyphs_.reserve(256);
    shapes_.reserve(64);
}

void UiPass::Collect(World& world, bool screenSpace) {
    canvases_.clear();
    world.ForEachObjectOfType<Canvas>([&](const Canvas& c) {
        if (c.isRootCanvas() && c.isActiveAndEnabled() && c.isScreenSpace() == screenSpace) {
            // The list's size before the push serves as the canvas's index. The comparison below
            // needs it because std::sort does not keep equal elements in order.
            canvases_.push_back({&c, static_cast<int>(canvases_.size())});
        }
    });
    std::sort(canvases_.begin(), canvases_.end(), [](const Found& a, const Found& b) {
        return a.canvas->sortingOrder != b.canvas->sortingOrder
                   ? a.canvas->sortingOrder < b.canvas->sortingOrder
                   : a.order < b.order;
    });
}

void UiPass::DrawWorldCanvases(World& world, const CameraView& camera, SpriteBatch& batch) {
    Collect(world, false);
    for (const Found& found : canvases_) {
        Visit(found.canvas->transform(), 1.0f, batch);
    }
    // One flush is enough for all canvases, since Emit has already put their vertices in world
    // space and they share the camera.
    batch.Flush(camera.viewProjection);
}

void UiPass::DrawScreenCanvases(World& world, SpriteBatch& batch) {
    Collect(world, true);
    for (const Found& found : canvases_) {
        const Canvas* canvas = found.canvas;
        const glm::vec2 screen = canvas->screenSize();
        // Maps pixel (0, 0) to the bottom-left corner of clip space and the screen size to the
        // top-right.
        const glm::mat4 toClip = glm::orthoLH_NO(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
        Visit(canvas->transform(), 1.0f, batch);
        // Each canvas has its own matrix, so it must be flushed before the next is visited. The
        // batch should be empty on entry, or its leftovers are drawn with the first canvas's
        // matrix.
        batch.Flush(toClip * ScreenFromCanvas(*canvas));
    }
}

// Alpha is passed by value, so a group fades its own subtree and not its siblings: a 0.5 group
// inside another 0.5 group gives 0.25. Nested canvases are drawn here, at their place in the tree,
// because Collect takes roots only.
void UiPass::Visit(const Transform& t, float alpha, SpriteBatch& batch) {
    const SceneObject& object = t.sceneObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) {
        return;  // a disabled canvas hides everything below it
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        alpha *= group->alpha;
    }
    if (alpha <= 0.0f) {
        return;
    }
    // A graphic that is disabled is skipped on its own; its children are still visited.
    if (const Graphic* graphic = object.GetComponent<Graphic>();
        graphic && graphic->isActiveAndEnabled()) {
        DrawGraphic(*graphic, alpha, batch);
    }
    for (const Transform* child : t.children()) {
        Visit(*child, alpha, batch);
    }
}

void UiPass::DrawGraphic(const Graphic& graphic, float alpha, SpriteBatch& batch) {
    glm::vec4 color = graphic.color;
    // The tint applies only if the button on this same object targets this very graphic.
    if (const Button* button = graphic.sceneObject().GetComponent<Button>();
        button && button->targetGraphic.get() == &graphic) {
        color *= button->TintColor();
    }
    color.a *= alpha;
    const UiRect* rect = graphic.rect();
    // Tested after tint and group alpha are multiplied in, so a fully transparent tint also skips
    // the geometry. The rect check lets the drawing methods below use it without testing again.
    if (color.a <= 0.0f || !rect) {
        return;
    }
    const glm::mat4& toWorld = graphic.transform().localToWorldMatrix();
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        vertices_.clear();
        images_.Build(rect->rect(), image->sprite, ImageGeometry::FillOf(*image), vertices_);
        Emit(toWorld, color, batch);
    } else if (dynamic_cast<const Text*>(&graphic)) {
        DrawText(graphic, toWorld, color, batch);
    } else if (const auto* player = dynamic_cast<const VideoPlayer*>(&graphic)) {
        DrawClip(*player, rect->rect(), toWorld, color, batch);
    }
}

void UiPass::DrawClip(const VideoPlayer& player, const Rect& r, const glm::mat4& toWorld,
                      glm::vec4 color, SpriteBatch& batch) {
    shapes_.clear();
    player.CurrentShapes(shapes_);
    // Shapes are emitted one at a time because each has its own colour, multiplied by the
    // player's. Their list order is their drawing order.
    for (const ClipShape& shape : shapes_) {
        const glm::vec2 lo = r.PointAt(shape.min);
        const glm::vec2 hi = r.PointAt(shape.max);
        vertices_.clear();
        images_.Build(Rect{lo, hi - lo}, shape.sprite, ImageGeometry::Fill{}, vertices_);
        Emit(toWorld, color * shape.color, batch);
    }
}

void UiPass::DrawText(const Graphic& graphic, const glm::mat4& toWorld, glm::vec4 color,
                      SpriteBatch& batch) {
    // The cast relies on DrawGraphic having checked the type, and on its check that the rect
    // exists.
    const auto& text = static_cast<const Text&>(graphic);
    if (text.text.empty() || text.fontSize <= 0.0f) {
        return;
    }
    const Rect r = graphic.rect()->rect();
    // Layout works in units of the font size, so its results are multiplied by the final size s.
    // This lets the text shrink below without a second layout.
    const glm::vec2 block = atlas_.Layout(text.text, HorizontalOf(text.alignment), glyphs_);
    float s = text.fontSize;
    // A block 10 units wide at size 30 needs 300; in a rect 200 wide, s drops to 20. Only the
    // width is fitted, and the test for a positive block width prevents a division by zero.
    if (text.shrinkToFit && block.x * s > r.width() && block.x > 0.0f) {
        s = r.width() / block.x;
    }
    const glm::vec2 size = block * s;
    const TextAlign h = HorizontalOf(text.alignment);
    const float left = h == TextAlign::Left    ? r.min.x
                       : h == TextAlign::Right ? r.max().x - size.x
                                               : r.center().x - size.x * 0.5f;
    const int v = VerticalOf(text.alignment);
    // This is the upper edge of the block, with y pointing up. For a rect from 0 to 100 and a
    // block 40 high, it is 100 for top, 40 for bottom and 70 for middle alignment.
    const float top = v > 0 ? r.max().y : v < 0 ? r.min.y + size.y : r.center().y + size.y * 0.5f;
    vertices_.clear();
    for (const GlyphQuad& g : glyphs_) {
        const glm::vec2 lo{left + g.min.x * s, top + g.min.y * s};
        const glm::vec2 hi{left + g.max.x * s, top + g.max.y * s};
        const UiVertex a{lo, g.uv.min};
        const UiVertex b{{hi.x, lo.y}, {g.uv.max.x, g.uv.min.y}};
        const UiVertex c{hi, g.uv.max};
        const UiVertex d{{lo.x, hi.y}, {g.uv.min.x, g.uv.max.y}};
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    Emit(toWorld, color, batch);
}

void UiPass::Emit(const glm::mat4& toWorld, glm::vec4 color, SpriteBatch& batch) {
    // Writing i + 2 < size keeps an empty list from wrapping below zero. Points are transformed
    // here on the CPU, so graphics with different transforms can share one draw call.
    for (size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        const auto world = [&](const UiVertex& v) {
            return glm::vec3(toWorld * glm::vec4(v.position, 0.0f, 1.0f));
        };
        batch.Triangle(world(vertices_[i]), world(vertices_[i + 1]), world(vertices_[i + 2]),
                       vertices_[i].uv, vertices_[i + 1].uv, vertices_[i + 2].uv, color);
    }
}

}  // namespace engine
