#pragma once

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/FontAtlas.h"

namespace engine {

class Drawables;
class SpriteBatch;

// Turns the flat things of the world into sprite triangles: blob shadows on the ground, and
// particles, bars and labels facing the camera.
class WorldSprites {
public:
    explicit WorldSprites(const FontAtlas& atlas);

    float groundHeight = 0.0f;     // where blob shadows lie
    float shadowStrength = 0.35f;  // opacity of a shadow right under its caster

    void AddShadows(const Drawables& drawables, SpriteBatch& batch) const;
    void AddParticles(const Drawables& drawables, const CameraView& camera, SpriteBatch& batch);
    void AddBars(const Drawables& drawables, const CameraView& camera, SpriteBatch& batch) const;
    void AddLabels(const Drawables& drawables, const CameraView& camera, SpriteBatch& batch);

private:
    const FontAtlas& atlas_;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine
