// The window's own keys and events, sent through SDL's event queue as a user would.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/debug/DebugButtons.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/framework/utils/Helper.h"
#include "render/RenderFixture.h"

namespace {

// Keeps each pause notice in the order it came, so a test can check the number of notices as well
// as their values.
class PauseProbe final : public engine::Component {
public:
    std::vector<bool> pauses;

protected:
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

class SdlPlatformTest : public test::RenderFixture {
protected:
    // Queues an event, which then waits until a frame reads the queue. SDL_PushEvent returns 1
    // when the event was queued, 0 when a filter dropped it and a negative number on failure. The
    // ASSERT leaves only this helper and marks the test as failed; the calling test runs on.
    static void Push(Uint32 type, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(SdlPlatformTest, EscapePausesAndResumesAndTheWorldHearsIt) {
    auto& probe = world->CreateObject("probe").AddComponent<PauseProbe>();
    RunFrames();
    Push(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    // Press and release arrive in the same frame, and the press must still count exactly once.
    Push(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    RunFrames();
    EXPECT_TRUE(world->paused());
    const double stoppedAt = world->clock().time;
    RunFrames(3);
    EXPECT_EQ(world->clock().time, stoppedAt);  // game time stands still
    Push(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    RunFrames();
    EXPECT_FALSE(world->paused());
    // The whole list is compared, so a repeated notice during the paused frames would fail too.
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlPlatformTest, FramesAfterAPauseLookAsBefore) {
    AddGround();
    AddMesh("box", engine::Primitive::Box, {0, 0.5f, 2}, glm::vec3(1), {0.9f, 0.2f, 0.2f, 1});
    const engine::PixelImage before = Frame();
    // While paused the world is still drawn, unchanged.
    world->SetPaused(true);
    RunFrames(3);
    world->SetPaused(false);
    // Compares the pictures byte for byte. This works because nothing in the scene moves by
    // itself, so even a slight shift of the camera or the light after the pause would show.
    EXPECT_EQ(Frame().rgba, before.rgba);
}

TEST_F(SdlPlatformTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(platform->quitRequested());
    Push(SDL_QUIT);
    // Closing sets a request that the owner of the loop has to ask for. The platform goes on
    // running frames.
    RunFrames();
    EXPECT_TRUE(platform->quitRequested());
}

TEST_F(SdlPlatformTest, ADevelopersPauseStopsTheWorldAtTheEndOfTheFrame) {
    auto& probe = world->CreateObject("probe").AddComponent<PauseProbe>();
    RunFrames();
    // Pause() only leaves a request behind, and the world takes it up in the course of the next
    // frame.
    Tavo::Corrin::Helper::Pause();
    EXPECT_FALSE(world->paused());  // the frame still ends as it began
    RunFrames();
    EXPECT_TRUE(world->paused());
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true}));
    Push(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    RunFrames();
    EXPECT_FALSE(world->paused());  // Esc resumes, and the request was taken once
    // If the request were still pending after Esc, these extra frames would pause the world again.
    RunFrames(2);
    EXPECT_FALSE(world->paused());
}

TEST_F(SdlPlatformTest, AScriptsF1ShowsTheOverlayAndTheWorldKnows) {
    engine::ScriptedInput script;
    // Frame by frame: F1 goes down in frame 1 and up in frame 2, nothing happens in frame 3, and
    // F1 goes down again in frame 4. The RunFrames calls below stop after frames 1, 3 and 4.
    script.KeyDown(engine::Key::F1).WaitFrames(1).KeyUp(engine::Key::F1).WaitFrames(2);
    script.KeyDown(engine::Key::F1).WaitFrames(1).KeyUp(engine::Key::F1);
    world->System<engine::InputSystem>().SetSource(
        std::make_unique<engine::ScriptedInput>(std::move(script)));
    const auto& buttons = world->System<engine::DebugButtons>();
    RunFrames();
    EXPECT_TRUE(platform->overlayVisible());
    EXPECT_TRUE(buttons.overlayVisible);
    RunFrames(2);
    EXPECT_TRUE(platform->overlayVisible());  // holding or releasing the key changes nothing
    RunFrames();
    EXPECT_FALSE(platform->overlayVisible());
    EXPECT_FALSE(buttons.overlayVisible);
}

TEST_F(SdlPlatformTest, LosingTheFocusPausesWhenThePlayerPlaysAndNotWhenAFilePlays) {
    for (const bool playerAtTheWindow : {true, false}) {
        SCOPED_TRACE(playerAtTheWindow ? "the player plays" : "a file plays");
        // Both are reset before new ones are made. Assigning straight to platform would build the
        // new one while the old one still existed, because make_unique runs before the old object
        // is destroyed.
        world.reset();
        platform.reset();
        engine::SdlPlatformOptions options;
        options.hidden = true;
        options.vsync = false;
        options.pauseOnFocusLoss = playerAtTheWindow;
        platform = std::make_unique<engine::SdlPlatform>(options);
        world = std::make_unique<engine::World>();
        RunFrames();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        // SDL window events name their window by ID. The platform's window is found through the GL
        // context that is current after the frame above.
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        RunFrames();
        // The option alone decides: the same event pauses the world in the first round and leaves
        // it running in the second.
        EXPECT_EQ(world->paused(), playerAtTheWindow);
    }
}

TEST_F(SdlPlatformTest, TheWindowOpensWithTheSizeItHadWhenThePlayerLastQuit) {
    world.reset();
    platform.reset();
    engine::SdlPlatformOptions options;
    options.hidden = true;
    options.vsync = false;
    options.placement = engine::WindowPlacement{40, 30, 300, 500};
    platform = std::make_unique<engine::SdlPlatform>(options);
    world = std::make_unique<engine::World>();
    EXPECT_EQ(platform->placement().width, 300);
    EXPECT_EQ(platform->placement().height, 500);
    // Here a window point is one pixel, so the drawable has the same size as the window.
    EXPECT_EQ(platform->drawableSize(), glm::ivec2(300, 500));
}

TEST_F(SdlPlatformTest, AScriptsF11GoesFullScreenAndBackToTheWindowsSizeEvenInAFrameOfManySteps) {
    engine::ScriptedInput script;
    // Step by step: F11 goes down in step 1, up in step 2, down in step 3 and up in step 4.
    script.KeyDown(engine::Key::F11).WaitFrames(1).KeyUp(engine::Key::F11).WaitFrames(1);
    script.KeyDown(engine::Key::F11).WaitFrames(1).KeyUp(engine::Key::F11);
    world->System<engine::InputSystem>().SetSource(
        std::make_unique<engine::ScriptedInput>(std::move(script)));
    const glm::ivec2 windowed = platform->drawableSize();
    RunFrames();
    EXPECT_TRUE(platform->fullscreen());
    // A slow window frame steps the world several times: each press still counts.
    platform->BeginFrame(*world);
    // These are steps 2 to 4 of the script, so the second press comes in the middle step and is
    // already over in the last one. Looking only at the keys of the final step would miss it.
    for (int step = 0; step < 3; ++step) {
        world->Step(platform->FrameDeltaSeconds());
    }
    platform->EndFrame(*world);
    EXPECT_FALSE(platform->fullscreen());
    // The size is compared after one more frame, once the window is back from full screen.
    RunFrames();
    EXPECT_EQ(platform->drawableSize(), windowed);
}

}  // namespace
