// The whole path a program takes to show a scene: a world, a window, objects with mesh
// renderers, labels, an effect and a screen canvas, a few frames, a screenshot. Set
// CASHCROP_RENDER_DEMO to a file name to keep the picture (docs/render-demo.png is made so).
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/TempDir.h"

namespace {

using engine::Primitive;

// Shared by the notes on the fields, the carried stack and the round icon of the money counter.
constexpr glm::vec4 kNoteGreen{0.35f, 0.75f, 0.35f, 1.0f};

// Returns the renderer so that a caller can go on to set options such as castsBlobShadow.
engine::MeshRenderer& Mesh(engine::World& world, Primitive primitive, glm::vec3 position,
                           glm::vec3 scale, glm::vec4 color) {
    auto& object = world.CreateObject("mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    return object.AddComponent<engine::MeshRenderer>(primitive, color);
}

// The text also becomes the object's name. The label is returned for its colours to be set, and
// its object can carry further components.
engine::WorldLabel& Label(engine::World& world, const char* text, glm::vec3 position, float size) {
    auto& object = world.CreateObject(text);
    object.transform().SetPosition(position);
    return object.AddComponent<engine::WorldLabel>(text, size);
}

// A bed of soil centred on x with 25 notes, a price label behind them and a progress bar. `paid`
// goes straight into the bar's fill as a fraction, so 0.3 shows it 30 percent full.
void BuildField(engine::World& world, float x, const char* price, float paid) {
    Mesh(world, Primitive::Box, {x, 0.05f, 6}, {4.5f, 0.1f, 4.5f}, {0.62f, 0.45f, 0.3f, 1});
    for (int i = 0; i < 25; ++i) {
        // Five columns by five rows: i = 7 is column 2, row 1, which puts it at (x, 5.2). The grid
        // runs from 4.4 to 7.6 in z, so its middle is at 6 like the soil's.
        Mesh(world, Primitive::Box, {x - 1.6f + (i % 5) * 0.8f, 0.16f, 4.4f + (i / 5) * 0.8f},
             {0.55f, 0.08f, 0.3f}, kNoteGreen);
    }
    auto& label = Label(world, price, {x, 0.8f, 9.0f}, 0.7f);
    label.outlineColor = {0.1f, 0.25f, 0.1f, 1};
    // Added to the label's own object, so the bar is placed by an offset from the label and moves
    // with it.
    auto& bar = label.sceneObject().AddComponent<engine::WorldBar>();
    bar.offset = {0, -0.55f, 0};
    bar.fill = paid;
}

// Fills the world with the ground, two fields, a character with a stack, a bank, a see-through
// block, confetti and the main camera. The colours matter to the test, which counts green pixels
// in the final picture.
void BuildWorld(engine::World& world) {
    Mesh(world, Primitive::Plane, {0, 0, 4}, {30, 1, 40}, {0.45f, 0.78f, 0.36f, 1});
    BuildField(world, -3.2f, "$1.5K", 0.3f);
    BuildField(world, 3.2f, "3/10", 0.7f);

    Mesh(world, Primitive::Capsule, {0, 1.0f, 1.0f}, {0.8f, 0.5f, 0.8f}, {0.25f, 0.5f, 0.95f, 1})
        .castsBlobShadow = true;
    Mesh(world, Primitive::Sphere, {0, 1.85f, 1.0f}, glm::vec3(0.6f), {1.0f, 0.82f, 0.65f, 1});
    for (int i = 0; i < 8; ++i) {
        // Eight carried notes from 0.5 to 1.2 in height, on the side of the body that faces the
        // camera.
        Mesh(world, Primitive::Box, {0, 0.5f + i * 0.1f, 0.55f}, {0.55f, 0.08f, 0.3f}, kNoteGreen);
    }
    auto& full = Label(world, "MAX", {0, 2.7f, 1.0f}, 0.6f);
    full.color = {1, 0.3f, 0.25f, 1};
    full.outlineColor = {1, 1, 1, 1};

    Mesh(world, Primitive::Box, {0, 1.0f, 12.0f}, {4, 2, 2.5f}, {0.95f, 0.9f, 0.8f, 1})
        .castsBlobShadow = true;
    Mesh(world, Primitive::Box, {0, 2.2f, 12.0f}, {4.4f, 0.4f, 2.9f}, {0.9f, 0.35f, 0.3f, 1});
    Label(world, "BANK $250", {0, 3.2f, 12.0f}, 0.8f).outlineColor = {0.2f, 0.2f, 0.4f, 1};
    // An alpha of 0.6 brings a translucent mesh into the picture as well.
    Mesh(world, Primitive::Box, {0, 1.02f, 17.5f}, {14, 2, 6}, {0.6f, 0.62f, 0.68f, 0.6f});

    auto& confetti = world.CreateObject("confetti");
    confetti.transform().SetPosition({3.2f, 1.0f, 6.0f});
    auto& effect = confetti.AddComponent<engine::Particles>();
    effect.count = 60;
    effect.speed = 5;
    effect.spreadDegrees = 40;
    // Longer than the run of 20 frames, a third of a second, so the confetti is still in the air
    // when the screenshot is taken.
    effect.lifetime = 2;
    effect.size = 0.25f;
    effect.palette = {{1, 0.85f, 0.2f, 1}, {1, 0.4f, 0.5f, 1}, {0.3f, 0.7f, 1, 1}, {1, 1, 1, 1}};
    effect.Clear();
    // Played only after the settings above are in place.
    effect.Play();

    auto& eye = world.CreateObject("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>().fieldOfView = 45.0f;
    eye.transform().SetPosition({0, 14, -8.5f});
    // Turned after it is placed, since the direction depends on the position. It stands 14 above
    // the target and 14 behind it, so it looks down at 45 degrees.
    eye.transform().LookAt(glm::vec3(0, 0, 5.5f));
}

// Makes a rectangle of fixed size: both anchors are the same point, so the parent's size moves it
// but does not stretch it. `position` is the offset from that anchor point, with y upwards.
engine::UiRect& Box(engine::World& world, engine::Transform& parent, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size) {
    auto& rect = world.CreateObject("ui", &parent).AddComponent<engine::UiRect>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Puts the image on the rectangle's own object, so the rectangle gives it its place and size.
// Words does the same for text.
engine::Image& Picture(engine::UiRect& rect, const char* sprite, glm::vec4 color) {
    auto& image = rect.sceneObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Text& Words(engine::UiRect& rect, const char* text, float size, glm::vec4 color) {
    auto& words = rect.sceneObject().AddComponent<engine::Text>();
    words.text = text;
    words.fontSize = size;
    words.color = color;
    return words;
}

// Lays out a money counter, a level label, an upgrade button and a joystick. Each is anchored to
// an edge or corner of the canvas and pushed inwards: {1, 0} with {-190, 420} is left of and above
// the bottom right corner. Inner parts are children of their panel and follow it.
void BuildScreen(engine::World& world) {
    auto& canvas = world.CreateObject("Canvas").AddComponent<engine::Canvas>();
    engine::Transform& root = canvas.transform();
    auto& money = Box(world, root, {0.5f, 1}, {0, -140}, {520, 130});
    Picture(money, "rounded", {0.1f, 0.15f, 0.2f, 0.55f});
    Words(Box(world, money.transform(), {0.5f, 0.5f}, {30, 0}, {440, 120}), "$1,250", 90,
          glm::vec4(1));
    Picture(Box(world, money.transform(), {0, 0.5f}, {70, 0}, {90, 90}), "circle", kNoteGreen);
    Words(Box(world, root, {0, 1}, {150, -140}, {220, 90}), "LEVEL 3", 60, glm::vec4(1));

    auto& button = Box(world, root, {1, 0}, {-190, 420}, {260, 260});
    Picture(button, "rounded", {1.0f, 0.75f, 0.2f, 1});
    Words(Box(world, button.transform(), {0.5f, 0.5f}, {0, -60}, {260, 80}), "UPGRADE", 50,
          {0.35f, 0.2f, 0.05f, 1});
    auto& ring = Picture(Box(world, button.transform(), {0.5f, 0.5f}, {0, 30}, {140, 140}),
                         "circle", {1, 1, 1, 0.9f});
    // The fill settings need the Filled type; an amount of 0.7 leaves 30 percent of the circle
    // undrawn.
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    ring.fillOrigin = 2;
    ring.SetFillAmount(0.7f);

    auto& stick = Box(world, root, {0.5f, 0}, {0, 330}, {380, 380});
    Picture(stick, "circle", {1, 1, 1, 0.35f});
    // The knob is off the middle of its base, like a stick being pushed up and to the right.
    Picture(Box(world, stick.transform(), {0.5f, 0.5f}, {60, 40}, {160, 160}), "circle",
            {1, 1, 1, 0.9f});
}

TEST(DemoSceneTest, AProgramShowsAScreenAndSavesAScreenshot) {
    // Set before the platform and the scene are created, so that whatever they load is looked up
    // under this root.
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    test::TempDir dir;
    const char* keep = std::getenv("CASHCROP_RENDER_DEMO");
    // Without the variable the picture goes into the temporary directory.
    const std::filesystem::path file = keep ? std::filesystem::path(keep) : dir / "demo.png";
    {
        engine::SdlPlatformOptions options;  // 450 x 975, like a phone held upright
        options.hidden = true;
        // A fixed step makes the 20 frames cover the same third of a second on a slow machine as
        // on a fast one.
        options.fixedFrameSeconds = 1.0f / 60.0f;
        // Declared before the world, so the world and its components are destroyed first, while
        // the platform still exists.
        engine::SdlPlatform platform(options);
        engine::World world;
        BuildWorld(world);
        BuildScreen(world);
        for (int frame = 0; frame < 20 && !platform.quitRequested(); ++frame) {
            platform.BeginFrame(world);
            world.Step(platform.FrameDeltaSeconds());
            platform.EndFrame(world);
        }
        // Taken inside the block, while the platform is alive, and after the last frame has ended.
        ASSERT_TRUE(engine::SaveScreenshot(file));
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 3 asks for three channels whatever the file holds, which is what the stride of 3
    // below relies on; `channels` receives the file's own count.
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 975);
    int grass = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = pixels + static_cast<ptrdiff_t>(i) * 3;
        // Green must lead both red and blue by more than 40. The ground's own colour, about (115,
        // 199, 92), passes and so does the green of the notes, while the soil, about (158, 115,
        // 77), does not.
        grass += p[1] > p[0] + 40 && p[1] > p[2] + 40 ? 1 : 0;
    }
    stbi_image_free(pixels);
    // Of the 438,750 pixels more than 131,625 must be green, which an empty or single-coloured
    // grey picture would fail.
    EXPECT_GT(static_cast<float>(grass) / static_cast<float>(w * h), 0.3f);
}

}  // namespace
