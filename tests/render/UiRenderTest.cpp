/*
 * Draws canvases with images, texts, groups and video clips, and checks where their colours land
 * on the screen. SetUp() makes one canvas; Area() puts a rectangle on it from normalised corners,
 * and Panel() adds a coloured image to such a rectangle. RedIn() measures a region given in the
 * same coordinates, so a test can place and probe with matching numbers. Probed regions often stop
 * about 0.02 short of an edge, so that pixels on the border do not decide the result.
 */
#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "render/RenderFixture.h"

namespace {

class UiRenderTest : public test::RenderFixture {
protected:
    void SetUp() override {
        // The base class goes first because the canvas is created in the world it sets up.
        RenderFixture::SetUp();
        canvas = &world->CreateObject("Canvas").AddComponent<engine::Canvas>();
    }

    // A rectangle stretched between two normalised points of the screen.
    engine::UiRect& Area(const char* name, glm::vec2 min, glm::vec2 max,
                         engine::Transform* parent = nullptr) {
        auto& object = world->CreateObject(name, parent ? parent : &canvas->transform());
        auto& rect = object.AddComponent<engine::UiRect>();
        // With a size delta and a position of zero, the rectangle is exactly the span between its
        // anchors and follows the size of the screen.
        rect.SetAnchors(min, max);
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }
    engine::Image& Panel(const char* name, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                         engine::Transform* parent = nullptr) {
        auto& image = Area(name, min, max, parent).sceneObject().AddComponent<engine::Image>();
        image.color = color;
        return image;
    }
    // The share of red pixels in a normalised region of the frame (y up, like the canvas).
    static float RedIn(const engine::PixelImage& frame, glm::vec2 min, glm::vec2 max) {
        const glm::vec2 size{frame.width, frame.height};
        // Picture rows count down from the top, so the upper edge max.y gives the first row. In a
        // frame 400 pixels high, y from 0.02 to 0.48 becomes rows 208 to 392.
        const glm::ivec2 lo{min.x * size.x, (1.0f - max.y) * size.y};
        const glm::ivec2 hi{max.x * size.x, (1.0f - min.y) * size.y};
        return Fraction(frame, Red, lo, hi);
    }

    // The world owns the canvas. This pointer is valid only as long as that world and the object
    // live.
    engine::Canvas* canvas = nullptr;
    const glm::vec4 kRed{0.95f, 0.1f, 0.1f, 1.0f};
};

TEST_F(UiRenderTest, AScreenImageCoversItsRectangle) {
    Panel("panel", {0.0f, 0.0f}, {1.0f, 0.5f}, kRed);
    const engine::PixelImage frame = Frame();
    EXPECT_GT(RedIn(frame, {0.0f, 0.02f}, {1.0f, 0.48f}), 0.99f);
    EXPECT_LT(RedIn(frame, {0.0f, 0.52f}, {1.0f, 1.0f}), 0.01f);
}

TEST_F(UiRenderTest, AClipDrawsTheShapesOfItsMomentInItsPlayersRectangle) {
    // A red block that moves from the left half of the player to the right half.
    auto& player =
        Area("clip", {0.0f, 0.0f}, {1.0f, 0.5f}).sceneObject().AddComponent<engine::VideoPlayer>();
    // A clip is a name, a length in seconds and a function that adds the shapes for a given time.
    // The lambda keeps its own copy of the colour, so it does not depend on the fixture.
    player.clip = std::make_shared<const engine::VideoClip>(
        "slide", 1.0f, [red = kRed](float time, std::vector<engine::ClipShape>& out) {
            // The block jumps at 0.5 s and does not slide, so at any time one half is fully red
            // and the other is empty.
            const float left = time < 0.5f ? 0.0f : 0.5f;
            out.push_back({{left, 0.0f}, {left + 0.5f, 1.0f}, red});
        });
    player.Play();
    engine::PixelImage frame = Frame();
    EXPECT_GT(RedIn(frame, {0.02f, 0.02f}, {0.48f, 0.48f}), 0.99f);
    EXPECT_LT(RedIn(frame, {0.52f, 0.02f}, {0.98f, 0.48f}), 0.01f);
    EXPECT_LT(RedIn(frame, {0.0f, 0.52f}, {1.0f, 1.0f}), 0.01f) << "only inside its rectangle";

    player.Pause();
    // At 60 frames a second this is about 0.67 s, enough to carry a running clip past the jump at
    // 0.5 s. The block staying on the left shows that its time stood still.
    RunFrames(40);
    EXPECT_GT(RedIn(Frame(), {0.02f, 0.02f}, {0.48f, 0.48f}), 0.99f) << "paused: the same moment";
    player.Play();
    // The same number of frames now takes the clip past 0.5 s, yet not to its end at 1 s.
    RunFrames(40);
    frame = Frame();
    EXPECT_GT(RedIn(frame, {0.52f, 0.02f}, {0.98f, 0.48f}), 0.99f);
    EXPECT_LT(RedIn(frame, {0.02f, 0.02f}, {0.48f, 0.48f}), 0.01f);

    player.Stop();
    EXPECT_LT(RedIn(Frame(), {0.0f, 0.0f}, {1.0f, 0.5f}), 0.01f)
        << "a stopped player shows nothing";
}

TEST_F(UiRenderTest, FillsShowTheirShareFromTheirOrigin) {
    auto& image = Panel("bar", {0.0f, 0.0f}, {1.0f, 1.0f}, kRed);
    image.type = engine::Image::Type::Filled;
    // Each case names a region that must be filled and one that must be empty, with a narrow gap
    // around the boundary. In the first, a quarter from the left ends at 0.25, so red is expected
    // up to 0.23 and none from 0.27 on. Origin 1 starts from the right or the top for the straight
    // fills, while for the radial fill 0 is the bottom and 2 the top.
    const struct {
        engine::Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 filledMin, filledMax;  // a region that must be red
        glm::vec2 emptyMin, emptyMax;    // a region that must not
    } cases[] = {
        {engine::Image::FillMethod::Horizontal,
         0,
         true,
         0.25f,
         {0.0f, 0.0f},
         {0.23f, 1.0f},
         {0.27f, 0.0f},
         {1.0f, 1.0f}},
        {engine::Image::FillMethod::Horizontal,
         1,
         true,
         0.25f,
         {0.77f, 0.0f},
         {1.0f, 1.0f},
         {0.0f, 0.0f},
         {0.73f, 1.0f}},
        {engine::Image::FillMethod::Vertical,
         1,
         true,
         0.5f,
         {0.0f, 0.52f},
         {1.0f, 1.0f},
         {0.0f, 0.0f},
         {1.0f, 0.48f}},
        // Half a turn clockwise from the top covers the right half.
        {engine::Image::FillMethod::Radial360,
         2,
         true,
         0.5f,
         {0.52f, 0.0f},
         {1.0f, 1.0f},
         {0.0f, 0.0f},
         {0.48f, 1.0f}},
        {engine::Image::FillMethod::Radial360,
         2,
         false,
         0.5f,
         {0.0f, 0.0f},
         {0.48f, 1.0f},
         {0.52f, 0.0f},
         {1.0f, 1.0f}},
        // A quarter from the bottom, clockwise: the lower-left quarter.
        {engine::Image::FillMethod::Radial360,
         0,
         true,
         0.25f,
         {0.0f, 0.0f},
         {0.48f, 0.48f},
         {0.52f, 0.0f},
         {1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        // One image is reused for all cases, so each must set all four values or it would inherit
        // them from the case before.
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        const engine::PixelImage frame = Frame();
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) +
                                 " origin " + std::to_string(c.origin);
        EXPECT_GT(RedIn(frame, c.filledMin, c.filledMax), 0.97f) << what;
        EXPECT_LT(RedIn(frame, c.emptyMin, c.emptyMax), 0.03f) << what;
    }
    // The radial settings of the last case are still in place, and a fill of zero must leave no
    // sliver.
    image.SetFillAmount(0.0f);
    EXPECT_LT(RedIn(Frame(), {0, 0}, {1, 1}), 0.001f);
}

TEST_F(UiRenderTest, GroupsFadeAndDisabledCanvasesHide) {
    auto& holder = Area("holder", {0, 0}, {1, 1});
    Panel("panel", {0, 0}, {1, 1}, kRed, &holder.transform());
    // The group sits on the parent, so the panel can fade only if alpha passes down to children.
    auto& group = holder.sceneObject().AddComponent<engine::CanvasGroup>();
    EXPECT_GT(RedIn(Frame(), {0, 0}, {1, 1}), 0.99f);
    group.alpha = 0.0f;
    EXPECT_LT(RedIn(Frame(), {0, 0}, {1, 1}), 0.001f);
    // Full alpha is restored so that the disabled canvas alone accounts for the empty screen.
    group.alpha = 1.0f;
    canvas->SetEnabled(false);
    EXPECT_LT(RedIn(Frame(), {0, 0}, {1, 1}), 0.001f);
}

TEST_F(UiRenderTest, AHigherSortingOrderDrawsOnTop) {
    Panel("under", {0, 0}, {1, 1}, kRed);
    auto& other = world->CreateObject("Other").AddComponent<engine::Canvas>();
    other.sortingOrder = 5;
    Panel("over", {0, 0}, {1, 1}, {0.1f, 0.2f, 0.95f, 1.0f}, &other.transform());
    EXPECT_LT(RedIn(Frame(), {0, 0}, {1, 1}), 0.001f);
    // The second canvas was also created later. Going beneath the first now shows that the sorting
    // order decides, not the order of creation.
    other.sortingOrder = -5;
    EXPECT_GT(RedIn(Frame(), {0, 0}, {1, 1}), 0.99f);
}

TEST_F(UiRenderTest, TextDrawsItsStringInsideItsRectangle) {
    auto& rect = Area("label", {0.0f, 0.6f}, {1.0f, 0.9f});
    auto& text = rect.sceneObject().AddComponent<engine::Text>();
    text.fontSize = 200.0f;
    // Taken before the string is set, so only the text can raise the share of bright pixels.
    const float none = Fraction(Frame(), Bright);
    text.text = "$1.5K";
    const engine::PixelImage frame = Frame();
    const float bright = Fraction(frame, Bright);
    EXPECT_GT(bright, none + 0.002f);
    // All of it lies in the rectangle's band of the screen.
    const int bandTop = static_cast<int>(0.1f * frame.height) - 2;
    const int bandBottom = static_cast<int>(0.4f * frame.height) + 2;
    EXPECT_EQ(Fraction(frame, Bright, {0, bandBottom}, {frame.width, frame.height}), 0.0f);
    EXPECT_EQ(Fraction(frame, Bright, {0, 0}, {frame.width, bandTop}), 0.0f);
}

TEST_F(UiRenderTest, ALongTextThatShrinksToFitStaysInsideItsRectangle) {
    struct Case {
        bool shrinkToFit;
        bool spillsOver;
    };
    // The first case proves that this text is too long for the rectangle. Without it, the second
    // could pass with a text that fits anyway.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        auto& rect = Area("label", {0.3f, 0.6f}, {0.7f, 0.7f});
        auto& text = rect.sceneObject().AddComponent<engine::Text>();
        text.fontSize = 120.0f;
        // Text that starts at the left edge runs over on the right, which is where the probe
        // looks.
        text.alignment = engine::Text::Alignment::MiddleLeft;
        text.shrinkToFit = c.shrinkToFit;
        text.text = "$2147483647";
        const engine::PixelImage frame = Frame();
        // Right of the rectangle, across its band.
        const glm::ivec2 lo{static_cast<int>(0.71f * frame.width),
                            static_cast<int>(0.3f * frame.height)};
        const glm::ivec2 hi{frame.width, static_cast<int>(0.4f * frame.height)};
        EXPECT_EQ(Fraction(frame, Bright, lo, hi) > 0.0f, c.spillsOver) << c.shrinkToFit;
        world->Destroy(rect.sceneObject());
        // The step lets the destroyed label leave the world before the next case, whose probe
        // would otherwise still find the first label's overflow.
        world->Step(1.0f / 60.0f);
    }
}

TEST_F(UiRenderTest, AWorldSpaceCanvasDrawsInTheScene) {
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas->transform().SetPosition({0, 1.5f, 1.5f});
    canvas->transform().SetLocalScale(glm::vec3(0.01f));  // canvas units to world units
    // 300 canvas units at a scale of 0.01 make a sign 3 world units wide and high.
    canvas->rect()->SetSizeDelta({300, 300});
    Panel("sign", {0, 0}, {1, 1}, kRed);
    const float shown = RedIn(Frame(), {0, 0}, {1, 1});
    EXPECT_GT(shown, 0.01f);
    // The upper limit tells a sign standing in the scene from a canvas that still fills the
    // screen.
    EXPECT_LT(shown, 0.5f);
    canvas->transform().SetPosition({0, 1.5f, -20.0f});  // behind the camera
    EXPECT_LT(RedIn(Frame(), {0, 0}, {1, 1}), 0.001f);
}

}  // namespace
