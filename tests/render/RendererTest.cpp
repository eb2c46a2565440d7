/*
 * Draws small scenes and judges the result by the pixels that come back, so a change in shading,
 * colours or the default view can fail these tests without any crash. A test fills the fixture's
 * world, takes a picture with Frame() and usually measures the share of pixels that pass a colour
 * check such as Green or Red. Most limits are relative to an earlier picture of the same scene, so
 * the order of frames and changes matters: a setting is altered, a new frame is drawn, and only
 * then is the difference judged.
 */
#include <stb_image.h>

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/render/Screenshot.h"
#include "render/RenderFixture.h"
#include "support/TempDir.h"

namespace {

using test::RenderFixture;
using RendererTest = RenderFixture;

TEST_F(RendererTest, AGreenBoxOnTheGroundShowsAndGoesWhenHidden) {
    AddGround();
    auto& box = AddMesh("box", engine::Primitive::Box, {0, 0.5f, 1.5f}, {2, 1, 2},
                        {0.2f, 0.8f, 0.25f, 1.0f});
    const engine::PixelImage shown = Frame();
    ASSERT_EQ(shown.width, kSize.x);
    ASSERT_EQ(shown.height, kSize.y);
    // This share is the yardstick for both ways of hiding. If the box covers 10% of the frame, at
    // most 0.5% may stay green once it is hidden.
    const float green = Fraction(shown, Green);
    EXPECT_GT(green, 0.02f);

    box.visible = false;
    EXPECT_LT(Fraction(Frame(), Green), green * 0.05f);

    // The mesh is made visible again first, so that only the inactive object can explain the
    // missing green below.
    box.visible = true;
    box.sceneObject().SetActive(false);
    EXPECT_LT(Fraction(Frame(), Green), green * 0.05f);
}

TEST_F(RendererTest, ALineDrawsAlongItsPointsInItsWidth) {
    AddGround();
    auto& line = world->CreateObject("path").AddComponent<engine::LineRenderer>();
    line.color = {0.9f, 0.1f, 0.1f, 1.0f};
    line.width = 0.1f;
    line.SetPositions({{-2, 0.2f, 1}, {0, 1.5f, 1}, {2, 0.2f, 1}});
    const float thin = Fraction(Frame(), Red);
    EXPECT_GT(thin, 0.001f);

    line.width = 0.4f;
    // Four times the width should give roughly four times the red. Asking for 2.5 times leaves
    // room for the joint and the ends of the line.
    EXPECT_GT(Fraction(Frame(), Red), thin * 2.5f);

    line.SetPositionCount(1);  // one point is no line
    // The exact zero also shows that neither ground nor background counts as red, so the shares
    // above came from the line alone.
    EXPECT_EQ(Fraction(Frame(), Red), 0.0f);
}

TEST_F(RendererTest, TheMainCameraDecidesWhatIsSeen) {
    AddMesh("box", engine::Primitive::Box, {20, 0.5f, 0}, glm::vec3(2.0f), {0.2f, 0.8f, 0.25f, 1});
    EXPECT_LT(Fraction(Frame(), Green), 0.001f);  // outside the view used without a camera

    auto& eye = world->CreateObject("eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    eye.transform().SetPosition({20, 3, -8});
    // The eye stands at z = -8 and looks towards +z, slightly down, at the centre of the box.
    eye.transform().LookAt(glm::vec3(20, 0.5f, 0));
    const float seen = Fraction(Frame(), Green);
    EXPECT_GT(seen, 0.01f);

    camera.fieldOfView = 20.0f;  // zooming in makes it bigger
    // Halving the angle from 40 to 20 degrees enlarges the picture by tan(20) / tan(10), about
    // 2.06 each way and so about 4.3 times in area. Twice the area is enough to pass.
    EXPECT_GT(Fraction(Frame(), Green), seen * 2.0f);

    // The new target at z = -30 lies on the other side of the eye, which leaves the box behind the
    // camera.
    eye.transform().LookAt(glm::vec3(20, 0.5f, -30));  // looking away
    EXPECT_LT(Fraction(Frame(), Green), 0.001f);
}

TEST_F(RendererTest, EveryPrimitiveDraws) {
    AddGround();
    for (const auto primitive :
         {engine::Primitive::Box, engine::Primitive::Cylinder, engine::Primitive::Sphere,
          engine::Primitive::Capsule, engine::Primitive::Plane, engine::Primitive::Quad}) {
        auto& mesh = AddMesh("shape", primitive, {0, 1.0f, 1.5f}, glm::vec3(2.5f),
                             {0.9f, 0.15f, 0.1f, 1.0f});
        // The number of the primitive goes into the message because a failure inside the loop
        // would not tell which shape was missing.
        EXPECT_GT(Fraction(Frame(), Red), 0.01f) << "primitive " << static_cast<int>(primitive);
        // Without this the shapes would pile up in one place, and a primitive that draws nothing
        // would pass on the red of the one before it.
        world->Destroy(mesh.sceneObject());
    }
}

TEST_F(RendererTest, ManyInstancesOfOnePrimitiveTakeOneDrawCall) {
    AddGround();
    for (int i = 0; i < 200; ++i) {
        // Twenty boxes to a row and ten rows, with the row taken by integer division. For i = 47
        // the column is 7 and the row 2, which gives x = -0.9 and z = 0.6.
        AddMesh("note", engine::Primitive::Box, {(i % 20) * 0.3f - 3.0f, 0.1f, (i / 20) * 0.3f},
                {0.25f, 0.05f, 0.15f}, {0.3f, 0.8f, 0.3f, 1.0f});
    }
    RunFrames();
    const auto& stats = platform->renderer().stats();
    // The 200 boxes and the ground.
    EXPECT_EQ(stats.meshInstances, 201);
    EXPECT_EQ(stats.drawCalls, 2);  // the ground's plane and every box
}

TEST_F(RendererTest, TheLightShadesSidesDarkerThanTops) {
    AddGround();
    AddMesh("box", engine::Primitive::Box, {0, 1, 1.5f}, glm::vec3(2.0f), {1, 1, 1, 1});
    auto& sun = world->CreateObject("sun").AddComponent<engine::Light>();
    // From behind the camera and above: the faces the camera sees are lit.
    sun.direction = {0, -1, 1};
    sun.intensity = 0.5f;
    sun.ambient = glm::vec3(0.4f);
    const engine::PixelImage overhead = Frame();
    // From below and beyond the box: no face the camera sees gets direct light.
    sun.direction = {0, 1, -1};
    const engine::PixelImage fromBelow = Frame();
    const glm::ivec2 centre{kSize.x / 2, kSize.y / 2};
    // A square of 12 by 12 pixels around the middle of the frame. The box has to cover that spot,
    // so moving the box or the default view means moving the probe too.
    const glm::ivec2 probeMin = centre - 6;
    const glm::ivec2 probeMax = centre + 6;
    EXPECT_GT(Brightness(overhead, probeMin, probeMax),
              Brightness(fromBelow, probeMin, probeMax) + 40);
}

TEST_F(RendererTest, ABlobShadowDarkensTheGroundUnderItsCaster) {
    AddGround();
    // A small ball high up: its shadow lies on open ground, away from the ball itself.
    auto& ball =
        AddMesh("ball", engine::Primitive::Sphere, {0, 2.0f, 1.5f}, glm::vec3(1.5f), {1, 1, 1, 1});
    const engine::PixelImage plain = Frame();
    ball.castsBlobShadow = true;
    // Nothing but the shadow flag differs between the two pictures, so every changed pixel is the
    // shadow's doing.
    const engine::PixelImage shaded = Frame();
    EXPECT_GT(Darkened(plain, shaded), 0.002f);
    // With the arguments swapped, this looks for pixels that became brighter when the shadow was
    // turned on.
    EXPECT_EQ(Darkened(shaded, plain), 0.0f);  // a shadow only ever darkens
}

TEST_F(RendererTest, AShadowWithAGapRestsOnTheRaisedSurfaceUnderItsCaster) {
    AddGround();
    AddMesh("table", engine::Primitive::Box, {0, 0.5f, 1.5f}, {6, 1, 6}, {0.9f, 0.9f, 0.85f, 1});
    // The table's top is at 0.5 + 0.5 = 1.0 and the note's underside at 1.05 - 0.05 = 1.0, so the
    // note lies right on the table.
    auto& note =
        AddMesh("note", engine::Primitive::Box, {0, 1.05f, 1.5f}, {1, 0.1f, 0.6f}, {1, 1, 1, 1});
    const engine::PixelImage plain = Frame();
    note.castsBlobShadow = true;
    // On the ground, the shadow is hidden under the table.
    EXPECT_EQ(Darkened(plain, Frame()), 0.0f);
    // A gap of zero puts the shadow directly under the note, which here is the table top at height
    // 1.0 and not the ground.
    note.blobShadowGap = 0.0f;
    EXPECT_GT(Darkened(plain, Frame()), 0.002f);
}

TEST_F(RendererTest, LabelsBarsAndParticlesDrawFacingTheCamera) {
    AddGround();
    auto& anchor = world->CreateObject("sign");
    anchor.transform().SetPosition({0, 1.0f, 1.5f});
    // The scene may hold bright pixels before there is any label, so the label has to add to this
    // share.
    const engine::PixelImage empty = Frame();

    auto& label = anchor.AddComponent<engine::WorldLabel>("MAX", 2.0f);
    label.color = {1, 1, 1, 1};
    label.outlineColor = {0, 0, 0, 1};
    const float bright = Fraction(Frame(), Bright);
    EXPECT_GT(bright, Fraction(empty, Bright) + 0.003f);
    label.text = "MAX\nMAX";
    EXPECT_GT(Fraction(Frame(), Bright), bright * 1.5f);
    // Label, bar and particles share one anchor, so each is hidden before the next is measured. A
    // label left on could cover the bar, and a bar left on would count as red particles.
    label.visible = false;

    auto& bar = anchor.AddComponent<engine::WorldBar>();
    bar.size = {3.0f, 0.6f};
    bar.fillColor = {0.9f, 0.1f, 0.1f, 1};
    bar.fill = 0.25f;
    const float quarter = Fraction(Frame(), Red);
    bar.fill = 1.0f;
    const float full = Fraction(Frame(), Red);
    EXPECT_GT(quarter, 0.0f);
    // The fill grows four times, from 0.25 to 1.0, and three times the red is asked for.
    EXPECT_GT(full, quarter * 3.0f);
    bar.visible = false;

    auto& effect = anchor.AddComponent<engine::Particles>();
    effect.count = 40;
    effect.maxParticles = 40;
    effect.size = 1.0f;
    effect.speed = 1.0f;
    effect.gravity = 0.0f;
    // Without gravity and with a long life, the discs are still there and close to the anchor when
    // the second picture is taken.
    effect.lifetime = 10.0f;
    effect.color = {0.9f, 0.1f, 0.1f, 1};
    effect.Clear();
    effect.Play();
    const float discs = Fraction(Frame(), Red);
    EXPECT_GT(discs, 0.002f);
    // Money bursts fly dollar signs: thin strokes cover less than the same number of discs.
    effect.glyph = '$';
    // The glyph changes while the effect runs, without another Play, so the same burst is measured
    // in both shapes.
    const float dollars = Fraction(Frame(), Red);
    EXPECT_GT(dollars, 0.0005f);
    EXPECT_LT(dollars, discs * 0.8f);
}

TEST_F(RendererTest, SeeThroughMeshesBlendWithWhatIsBehind) {
    AddGround();
    AddMesh("back", engine::Primitive::Box, {0, 0.5f, 1.5f}, glm::vec3(2.0f),
            {0.2f, 0.8f, 0.25f, 1});
    auto& glass = AddMesh("glass", engine::Primitive::Box, {0, 1.0f, 0.0f}, {6, 6, 0.2f},
                          {0.9f, 0.1f, 0.1f, 0.0f});
    const engine::PixelImage open = Frame();  // alpha 0 draws nothing
    glass.color.a = 1.0f;
    const engine::PixelImage wall = Frame();
    glass.color.a = 0.35f;
    const engine::PixelImage tinted = Frame();
    const float green = Fraction(open, Green);
    EXPECT_GT(green, 0.02f);
    // The opaque pane must hide nearly all of the box. This proves that the pane really stands in
    // front of it, which the blending check below relies on.
    EXPECT_LT(Fraction(wall, Green), green * 0.05f);
    // Through the glass the box still adds green to what would be a plain red wall.
    int showing = 0;
    for (int y = 0; y < wall.height; ++y) {
        for (int x = 0; x < wall.width; ++x) {
            // Compares the same pixel in both pictures. Before any shading, the box's green of 204
            // seen through a 0.35 pane with a green of 25 gives about 141, well over 25 + 40.
            showing += tinted.At(x, y).g > wall.At(x, y).g + 40 ? 1 : 0;
        }
    }
    EXPECT_GT(static_cast<float>(showing) / static_cast<float>(wall.width * wall.height),
              green * 0.5f);
}

TEST_F(RendererTest, ScreenshotWritesTheLastFrameAsPng) {
    test::TempDir dir;
    EXPECT_FALSE(engine::SaveScreenshot(dir / "none.png"));  // nothing drawn yet

    AddGround();
    AddMesh("box", engine::Primitive::Box, {0, 0.5f, 1.5f}, {2, 1, 2}, {0.2f, 0.8f, 0.25f, 1});
    RunFrames(2);
    // The test does not create the shots folder, so a successful save means that SaveScreenshot
    // made it.
    const std::filesystem::path file = dir / "shots" / "frame.png";
    ASSERT_TRUE(engine::SaveScreenshot(file));

    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 makes stb_image return four bytes per pixel whatever the file holds; channels
    // receives the file's own count.
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // The pixels are copied because the image must outlive stb_image's buffer, which is freed
    // next. The cast makes the size a size_t product before the pointer is advanced.
    engine::PixelImage loaded{
        w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    EXPECT_EQ(w, kSize.x);
    EXPECT_EQ(h, kSize.y);
    EXPECT_GT(Fraction(loaded, Green), 0.02f);
    // Top row first: the sky is at the top of the picture, the ground at the bottom.
    const glm::ivec4 top(loaded.At(w / 2, 2));
    const glm::ivec4 bottom(loaded.At(w / 2, h - 3));
    EXPECT_GT(top.b, top.r + 30);
    EXPECT_LT(bottom.b, bottom.r);
}

}  // namespace
