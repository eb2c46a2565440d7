/*
 * Builds quads in world space for shadows, particles, bars and labels and adds them to a sprite
 * batch, leaving the flush to the caller. Shadows lie flat, while the others are spanned by the
 * camera's right and up vectors. Bars and labels also go through Facing, which moves each corner
 * towards the eye. Particles and labels share one glyph buffer, which each layout refills, so its
 * quads must be used before the next layout.
 */
#include "engine/render/WorldSprites.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {

// Shadows fade out and shrink as their caster rises this high above the ground.
constexpr float kShadowFadeHeight = 4.0f;
// Keeps the shadow from lying at exactly the same depth as the ground.
constexpr float kShadowLift = 0.02f;
// Labels and bars are drawn this much nearer to the eye than they are, along the line of
// sight: they look the same but are not cut by the ground they stand on.
constexpr float kBillboardPull = 1.0f;
constexpr float kOutline = 0.05f;  // line units

glm::vec3 PullTowards(const glm::vec3& point, const glm::vec3& eye) {
    const glm::vec3 toEye = eye - point;
    const float distance = glm::length(toEye);
    if (distance <= 1e-4f) {
        return point;
    }
    // The step is at most half the distance, so a point never reaches or passes the eye: from 10
    // away it moves 1, from 1.2 away only 0.6. The early return above avoids dividing by a
    // distance near zero.
    return point + toEye * (std::min(kBillboardPull, distance * 0.5f) / distance);
}

// An upright rectangle facing the camera: x and y in world units from the centre.
struct Facing {
    glm::vec3 centre;
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 eye;

    [[nodiscard]] glm::vec3 At(float x, float y) const {
        // Each corner is pulled along its own line of sight, which keeps its place on screen.
        // Pulling the centre alone would make the rectangle look larger.
        return PullTowards(centre + right * x + up * y, eye);
    }
    void Rect(SpriteBatch& batch, glm::vec2 min, glm::vec2 max, AtlasRect uv,
              glm::vec4 color) const {
        batch.Quad(At(min.x, min.y), At(max.x, min.y), At(max.x, max.y), At(min.x, max.y), uv,
                   color);
    }
};

}  // namespace

WorldSprites::WorldSprites(const FontAtlas& atlas) : atlas_(atlas) {
    glyphs_.reserve(256);
}

void WorldSprites::AddShadows(const Drawables& drawables, SpriteBatch& batch) const {
    for (const MeshRenderer* mesh : drawables.meshes()) {
        if (!mesh->castsBlobShadow || !mesh->visible) {
            continue;
        }
        const glm::mat4 m = mesh->MeshToWorld();
        const glm::vec3 half = PrimitiveMesh::HalfExtents(mesh->primitive);
        // The world-space bounding box of the mesh's own box.
        const glm::vec3 extent = glm::abs(glm::vec3(m[0])) * half.x +
                                 glm::abs(glm::vec3(m[1])) * half.y +
                                 glm::abs(glm::vec3(m[2])) * half.z;
        const glm::vec3 centre{m[3]};
        // A gap of zero or more puts the shadow that far below the mesh's bottom at full strength,
        // whatever groundHeight says. A negative gap selects the ground plane and the fading by
        // height.
        const bool resting = mesh->blobShadowGap >= 0.0f;
        const float bottom = centre.y - extent.y;
        const float height = resting ? 0.0f : std::max(0.0f, bottom - groundHeight);
        // At height 1 nearness is 0.75, so the radius factor is 1.4 * 0.9 = 1.26 and the default
        // opacity falls from 0.35 to about 0.26. At height 4 and above it is 0 and the shadow is
        // skipped; a mesh below the ground counts as height 0.
        const float nearness = std::clamp(1.0f - height / kShadowFadeHeight, 0.0f, 1.0f);
        const float radius = std::max(extent.x, extent.z) * 1.4f * (0.6f + 0.4f * nearness);
        if (radius <= 0.0f || nearness <= 0.0f) {
            continue;
        }
        const float y = resting ? bottom - mesh->blobShadowGap : groundHeight + kShadowLift;
        const glm::vec4 color{0.0f, 0.0f, 0.0f, shadowStrength * nearness};
        batch.Quad({centre.x - radius, y, centre.z - radius},
                   {centre.x + radius, y, centre.z - radius},
                   {centre.x + radius, y, centre.z + radius},
                   {centre.x - radius, y, centre.z + radius}, atlas_.softDisc(), color);
    }
}

void WorldSprites::AddParticles(const Drawables& drawables, const CameraView& camera,
                                SpriteBatch& batch) {
    for (const Particles* effect : drawables.particles()) {
        AtlasRect shape = atlas_.disc();
        float aspect = 1.0f;  // width over height
        // A glyph of 0 keeps the plain disc. Otherwise the character is laid out once per effect
        // and its quad reused for each particle.
        if (effect->glyph != 0) {
            atlas_.Layout(std::string_view(&effect->glyph, 1), TextAlign::Center, glyphs_);
            if (glyphs_.empty()) {
                continue;
            }
            const GlyphQuad& g = glyphs_.front();
            shape = g.uv;
            const glm::vec2 size = g.max - g.min;
            // A glyph 0.3 wide and 0.6 high gives 0.5, so the particle's size sets its height and
            // the width follows. A glyph without height falls back to a square.
            aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
        }
        for (const Particle& p : effect->particles()) {
            const float half = Particles::VisibleSize(p) * 0.5f;
            const glm::vec3 r = camera.right * half * aspect;
            const glm::vec3 u = camera.up * half;
            batch.Quad(p.position - r - u, p.position + r - u, p.position + r + u,
                       p.position - r + u, shape, Particles::VisibleColor(p));
        }
    }
}

void WorldSprites::AddBars(const Drawables& drawables, const CameraView& camera,
                           SpriteBatch& batch) const {
    for (const WorldBar* bar : drawables.bars()) {
        const float scale = bar->WorldScale();
        if (!bar->visible || scale <= 0.0f) {
            continue;
        }
        const Facing facing{bar->AnchorPosition(), camera.right, camera.up, camera.position};
        const glm::vec2 half = bar->size * scale * 0.5f;
        // The background is added before the fill, so the fill comes later in drawing order.
        facing.Rect(batch, -half, half, atlas_.white(), bar->backColor);
        // The fill grows from the left edge: with half.x at 2 and a fill of 0.25, the right edge
        // is -2 + 4 * 0.25 = -1. An empty bar adds no fill quad.
        const float fillRight = -half.x + 2.0f * half.x * bar->ClampedFill();
        if (fillRight > -half.x) {
            facing.Rect(batch, -half, {fillRight, half.y}, atlas_.white(), bar->fillColor);
        }
    }
}

void WorldSprites::AddLabels(const Drawables& drawables, const CameraView& camera,
                             SpriteBatch& batch) {
    for (const WorldLabel* label : drawables.labels()) {
        const float scale = label->size * label->WorldScale();
        if (!label->visible || label->text.empty() || scale <= 0.0f) {
            continue;
        }
        const glm::vec2 block = atlas_.Layout(label->text, TextAlign::Center, glyphs_);
        // Glyph positions run from the block's top-left corner with y up, so a block 4 by 1 starts
        // at (-2, 0.5).
        const glm::vec2 origin{-block.x * 0.5f, block.y * 0.5f};  // centre the block
        const Facing facing{label->AnchorPosition(), camera.right, camera.up, camera.position};
        auto draw = [&](glm::vec2 shift, glm::vec4 color) {
            for (const GlyphQuad& g : glyphs_) {
                // The shift is added before scaling, so the outline keeps its proportion to the
                // text at any label size.
                facing.Rect(batch, (origin + g.min + shift) * scale,
                            (origin + g.max + shift) * scale, g.uv, color);
            }
        };
        if (label->outlineColor.a > 0.0f) {
            // The outline is the whole text drawn four times, shifted diagonally, so an outlined
            // label costs five quads per glyph. The label's own colour must come last to lie on
            // top.
            for (const glm::vec2 dir :
                 {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
                draw(dir * kOutline, label->outlineColor);
            }
        }
        draw(glm::vec2(0.0f), label->color);
    }
}

}  // namespace engine
