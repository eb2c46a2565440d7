#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/ImageGeometry.h"
#include "engine/video/VideoClip.h"

namespace engine {

class Canvas;
class Graphic;
class SpriteBatch;
class Transform;
class VideoPlayer;
class World;

// Draws the user interface: every enabled root canvas, in the order the pointer sees them
// (world-space canvases first, then by sortingOrder; within a canvas, parents before their
// children and earlier siblings first). Images show their colour, fill and sprite shape,
// texts their string with the game's font, video players the shapes of their clip; a canvas group's
// alpha fades what is below it and a button tints its target graphic.
class UiPass {
public:
    explicit UiPass(const FontAtlas& atlas);

    // World-space canvases, drawn in the 3D view with the depth buffer.
    void DrawWorldCanvases(World& world, const CameraView& camera, SpriteBatch& batch);
    // Screen-space canvases over everything else.
    void DrawScreenCanvases(World& world, SpriteBatch& batch);

private:
    void Collect(World& world, bool screenSpace);
    void Visit(const Transform& t, float alpha, SpriteBatch& batch);
    void DrawGraphic(const Graphic& graphic, float alpha, SpriteBatch& batch);
    void DrawText(const Graphic& graphic, const glm::mat4& toWorld, glm::vec4 color,
                  SpriteBatch& batch);
    void DrawClip(const VideoPlayer& player, const Rect& r, const glm::mat4& toWorld,
                  glm::vec4 color, SpriteBatch& batch);
    void Emit(const glm::mat4& toWorld, glm::vec4 color, SpriteBatch& batch);

    const FontAtlas& atlas_;
    ImageGeometry images_;
    struct Found {
        const Canvas* canvas;
        int order;  // as found, to keep equal sorting orders stable
    };
    std::vector<Found> canvases_;
    std::vector<UiVertex> vertices_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<ClipShape> shapes_;
};

}  // namespace engine
