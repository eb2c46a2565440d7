/*
 * Draws a world in a fixed sequence of passes into an off-screen target, from which the frame can
 * be shown or read back. Render sorts the drawables into instance runs, draws solid meshes and
 * blend shapes with depth writes on, and then blends shadows, see-through meshes, sprites and
 * canvases over them with depth writes off. The passes share OpenGL state, and each relies on what
 * the earlier ones left set, so moving one means checking its neighbours. Shadows, sprites and
 * canvases also share one batch, which is flushed before the state changes.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Light.h"
#include "engine/log/Log.h"
#include "engine/render/BlendShapeMeshes.h"
#include "engine/render/CameraView.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/InstancedMeshes.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/UiPass.h"
#include "engine/render/WorldSprites.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Points at the renderer constructed last and does not own it. A destructor clears it only when it
// still points at that same object, so destroying an older renderer leaves a newer one current.
Renderer* current = nullptr;

std::filesystem::path FontFileOf(const Renderer::Options& options) {
    return options.fontFile.empty() ? Resources::Root() / "fonts" / "Quicksand-Bold.ttf"
                                    : options.fontFile;
}

GLuint UploadAtlas(const FontAtlas& atlas) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The atlas is uploaded at one byte per pixel. OpenGL's default alignment of 4 would expect
    // padded rows for a width that is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kWidth, FontAtlas::kHeight, 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Deeper levels would blend neighbouring glyphs together.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Only the first light counts, and the defaults stand in when there is none. The shader wants the
// direction towards the light, so the light's own direction is negated and normalised: (0, -2, 0)
// becomes (0, 1, 0). A zero vector can't be normalised and gives straight up.
SceneLight LightOf(const Drawables& drawables) {
    SceneLight light;
    glm::vec3 direction = Light::kDefaultDirection;
    glm::vec3 color = Light::kDefaultColor * Light::kDefaultIntensity;
    glm::vec3 ambient = Light::kDefaultAmbient;
    if (!drawables.lights().empty()) {
        const Light& l = *drawables.lights().front();
        direction = l.direction;
        color = l.color * l.intensity;
        ambient = l.ambient;
    }
    const float length = glm::length(direction);
    light.towardsLight = length > 0.0f ? -direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    light.color = color;
    light.ambient = ambient;
    return light;
}

}  // namespace

struct Renderer::Gpu {
    explicit Gpu(const std::filesystem::path& fontFile)
        : atlas(fontFile), atlasTexture(UploadAtlas(atlas)), sprites(atlas), ui(atlas) {}
    ~Gpu() { glDeleteTextures(1, &atlasTexture); }
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // Members are built in this order, and the atlas must stay first: the texture is uploaded from
    // its pixels, and sprites and ui are constructed with it.
    FontAtlas atlas;
    GLuint atlasTexture;
    FrameTarget target;
    InstancedMeshes meshes;
    SpriteBatch batch;
    MeshDrawList drawList;
    BlendShapeMeshes blendShapes;
    WorldSprites sprites;
    UiPass ui;
};

// The font is looked up through options_ because the parameter has already been moved from; this
// relies on options_ being declared before gpu_. The renderer becomes current only once its GPU
// resources exist.
Renderer::Renderer(Options options)
    : options_(std::move(options)), gpu_(std::make_unique<Gpu>(FontFileOf(options_))) {
    current = this;
}

Renderer::~Renderer() {
    if (current == this) {
        current = nullptr;
    }
}

Renderer* Renderer::Current() {
    return current;
}

CameraView Renderer::ViewOf(World& world) const {
    // The height is raised to at least 1 so that a frame of no height doesn't divide by zero.
    const float aspect =
        static_cast<float>(frameSize_.x) / static_cast<float>(std::max(1, frameSize_.y));
    const CameraSystem* cameras = world.FindSystem<CameraSystem>();
    const Camera* camera = cameras ? cameras->mainCamera() : nullptr;
    if (!camera) {
        return CameraView::Overview(aspect);
    }
    // The frame's own shape: the same as the camera's while the screen is the window.
    return CameraView::FromMatrices(
        camera->worldToCameraMatrix(),
        glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, camera->nearClipPlane,
                              camera->farClipPlane));
}

void Renderer::Render(World& world) {
    const auto start = std::chrono::steady_clock::now();
    Gpu& g = *gpu_;
    // Runs every frame, which is how a new frame size or sample count takes effect.
    g.target.Prepare(frameSize_, options_.msaaSamples);
    g.target.BindForDrawing();
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1.0f);
    // glClear obeys the depth mask, so with writes off the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Drawables& drawables = world.System<Drawables>();
    const CameraView camera = ViewOf(world);
    const SceneLight light = LightOf(drawables);
    g.drawList.Build(drawables.meshes(), drawables.lines(), camera);
    g.meshes.Upload(g.drawList.instances());
    g.batch.ResetStats();
    int meshDraws = 0;
    auto drawRuns = [&](const std::vector<MeshDrawList::Run>& runs) {
        // Called even when there are no runs, since the blend shapes drawn after the solid pass
        // depend on this shader setup.
        g.meshes.Begin(camera.viewProjection, camera.position, light);
        for (const MeshDrawList::Run& run : runs) {
            g.meshes.Draw(run.primitive, run.first, run.count);
            ++meshDraws;
        }
    };

    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    drawRuns(g.drawList.solidRuns());
    meshDraws += g.blendShapes.Draw(drawables.blendShapes());  // still in the meshes' shader

    // Everything after the solid meshes blends and leaves the depth buffer alone.
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the frame stays opaque. Blending alpha 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75 and leave captured
    // pictures partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.atlasTexture);

    g.sprites.groundHeight = groundHeight;
    g.sprites.AddShadows(drawables, g.batch);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly towards the viewer so that they win the depth test against the
    // ground they lie on. The flush has to come before the offset is switched off.
    glPolygonOffset(-1.0f, -2.0f);
    g.batch.Flush(camera.viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // A see-through box shows its outer faces only: its inner ones would blend in whatever
    // order their triangles come, and its floor would fight the ground beneath it.
    // (The primitives wind their outer faces clockwise as the camera sees them.)
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    drawRuns(g.drawList.seeThroughRuns());
    glDisable(GL_CULL_FACE);

    // These are still depth tested, so solid meshes in front hide them, but they write no depth
    // and can't cut holes in one another.
    g.sprites.AddParticles(drawables, camera, g.batch);
    g.sprites.AddBars(drawables, camera, g.batch);
    g.sprites.AddLabels(drawables, camera, g.batch);
    g.batch.Flush(camera.viewProjection);

    // Disabling the offset did not reset its amounts, so the canvases get the same pull as the
    // shadows.
    glEnable(GL_POLYGON_OFFSET_FILL);
    g.ui.DrawWorldCanvases(world, camera, g.batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Screen canvases come last and ignore depth, so they cover the whole scene.
    glDisable(GL_DEPTH_TEST);
    g.ui.DrawScreenCanvases(world, g.batch);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    g.target.Resolve();
    // Stays true from here on, so Present and Capture have a resolved frame to use.
    hasFrame_ = true;
    stats_.meshInstances = static_cast<int>(g.drawList.instances().size());
    stats_.drawCalls = meshDraws + g.batch.drawCalls();
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::Present(glm::ivec2 windowSize) const {
    if (hasFrame_) {
        gpu_->target.Present(windowSize);
    } else {
        // Before the first Render there is nothing to show, so the window's own framebuffer is
        // filled with the background colour.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(clearColor.r, clearColor.g, clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

std::optional<PixelImage> Renderer::Capture() const {
    if (!hasFrame_) {
        return std::nullopt;
    }
    return gpu_->target.Read();
}

}  // namespace engine
