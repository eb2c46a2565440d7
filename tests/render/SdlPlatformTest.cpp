// The window's own keys and events, sent through SDL's event queue as a user would.
#include <SDL.h>

#include <vector>

#include "render/RenderFixture.h"

namespace {

class PauseProbe final : public engine::Component {
public:
    std::vector<bool> pauses;

protected:
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

class SdlPlatformTest : public test::RenderFixture {
protected:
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
    Push(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    RunFrames();
    EXPECT_TRUE(platform->paused());
    const engine::Platform& asPlatform = *platform;
    EXPECT_TRUE(asPlatform.paused());  // what the program's frame loop reads
    Push(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    RunFrames();
    EXPECT_FALSE(platform->paused());
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlPlatformTest, FramesAfterAPauseLookAsBefore) {
    AddGround();
    AddMesh("box", engine::Primitive::Box, {0, 0.5f, 2}, glm::vec3(1), {0.9f, 0.2f, 0.2f, 1});
    const engine::PixelImage before = Frame();
    // While paused the world is not stepped and the window shows the kept frame under a veil.
    platform->SetPaused(*world, true);
    for (int i = 0; i < 3; ++i) {
        platform->BeginFrame(*world);
        platform->EndFrame(*world);
    }
    platform->SetPaused(*world, false);
    EXPECT_EQ(Frame().rgba, before.rgba);
}

TEST_F(SdlPlatformTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(platform->quitRequested());
    Push(SDL_QUIT);
    RunFrames();
    EXPECT_TRUE(platform->quitRequested());
}

}  // namespace
