/*
 * Hands SDL events built in memory to an SdlInputSource and checks what the game then sees in
 * InputState. No window is opened, since the window and drawable sizes go in with every event.
 * Handling an event does not change the state by itself: NextFrame() starts a frame on the state
 * and then polls the source into it. Expectations on the state therefore come after a NextFrame(),
 * and events sent between two calls land in the same frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/InputState.h"
#include "engine/platform/sdl/SdlInputSource.h"
#include "engine/time/Time.h"

namespace {

// The window is 100 x 200 points, drawn at twice the pixels.
constexpr glm::ivec2 kWindow{100, 200};
constexpr glm::ivec2 kDrawable{200, 400};

class SdlInputSourceTest : public ::testing::Test {
protected:
    void Send(const SDL_Event& e) { source.Handle(e, kWindow, kDrawable); }
    // SDL_Event is a union, so motion and button events must be filled through their own members.
    // The which argument names the mouse device, and SDL_TOUCH_MOUSEID marks an event that SDL
    // made from a touch.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Send(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
    // unlike the mouse's window coordinates.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        Send(e);
    }
    // BeginFrame comes first so that the presses and releases polled next belong to the new frame.
    void NextFrame() {
        state.BeginFrame();
        source.Poll(state, clock);
    }

    engine::SdlInputSource source;
    engine::InputState state;
    engine::Clock clock;
};

TEST_F(SdlInputSourceTest, TheMouseIsThePointerInFramebufferPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 50);
    NextFrame();
    EXPECT_TRUE(state.pointerPressedThisFrame());
    // Doubling (10, 50) gives (20, 100) from the top left. Counted from the bottom of 400 rows, y
    // becomes 400 - 100 = 300.
    EXPECT_EQ(state.pointerPosition(), glm::vec2(20.0f, 300.0f));

    Mouse(SDL_MOUSEMOTION, 30, 150);
    NextFrame();
    EXPECT_TRUE(state.pointerHeld());
    EXPECT_EQ(state.pointerPosition(), glm::vec2(60.0f, 100.0f));

    Mouse(SDL_MOUSEBUTTONUP, 30, 150);
    NextFrame();
    EXPECT_TRUE(state.pointerReleasedThisFrame());
    EXPECT_FALSE(state.pointerHeld());
}

TEST_F(SdlInputSourceTest, TheFirstFingerSteersAndSdlsMouseCopiesOfTouchesAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 25, 50, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);                  // a second finger: not tracked
    NextFrame();
    EXPECT_TRUE(state.pointerPressedThisFrame());
    // A quarter of 200 is 50, and 400 - 0.25 * 400 is 300. Had the second finger taken over, the
    // pointer would be near (180, 40).
    EXPECT_EQ(state.pointerPosition(), glm::vec2(50.0f, 300.0f));

    Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    NextFrame();
    EXPECT_EQ(state.pointerPosition(), glm::vec2(100.0f, 200.0f));

    // Lifting the finger that is not tracked must leave the pointer held. Only finger 7 can
    // release it.
    Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    NextFrame();
    EXPECT_TRUE(state.pointerHeld());
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    NextFrame();
    EXPECT_TRUE(state.pointerReleasedThisFrame());
}

TEST_F(SdlInputSourceTest, KeysAndTheStickHoldTheGamesKeys) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    Key(SDL_KEYDOWN, SDL_SCANCODE_F13);  // not a key the game reads
    NextFrame();
    EXPECT_TRUE(state.keyPressedThisFrame(engine::Key::W));
    EXPECT_EQ(state.keyDirection(), glm::vec2(0.0f, 1.0f));

    source.SetStick({0.9f, 0.1f});
    NextFrame();
    EXPECT_TRUE(state.keyHeld(engine::Key::RightArrow));
    // W is still down from before, so the direction is diagonal and only its x part is checked.
    EXPECT_GT(state.keyDirection().x, 0.5f);

    // The keyboard's right arrow stays held when the stick lets go of it.
    Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    // The key goes down before the stick is centred, both within one frame, so the arrow passes
    // from one holder to the other without a release.
    source.SetStick({0.0f, 0.0f});
    NextFrame();
    EXPECT_TRUE(state.keyHeld(engine::Key::RightArrow));
    Key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    NextFrame();
    EXPECT_FALSE(state.keyHeld(engine::Key::RightArrow));
}

TEST_F(SdlInputSourceTest, ReleaseAllLetsGoOfThePointerAndEveryKey) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    NextFrame();
    source.ReleaseAll();
    // Like an event, the release shows up in the state at the next poll.
    NextFrame();
    EXPECT_FALSE(state.pointerHeld());
    EXPECT_FALSE(state.keyHeld(engine::Key::A));
    // A release that comes after is not a second one.
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    NextFrame();
    EXPECT_FALSE(state.pointerReleasedThisFrame());
}

TEST_F(SdlInputSourceTest, ScancodesMapToTheGamesKeys) {
    EXPECT_EQ(engine::SdlInputSource::KeyOf(SDL_SCANCODE_F1), engine::Key::F1);
    EXPECT_EQ(engine::SdlInputSource::KeyOf(SDL_SCANCODE_F12), engine::Key::F12);
    EXPECT_EQ(engine::SdlInputSource::KeyOf(SDL_SCANCODE_ESCAPE), engine::Key::Escape);
    EXPECT_EQ(engine::SdlInputSource::KeyOf(SDL_SCANCODE_LEFT), engine::Key::LeftArrow);
    // A key the game does not use gives an empty optional, not some default key.
    EXPECT_EQ(engine::SdlInputSource::KeyOf(SDL_SCANCODE_Z), std::nullopt);
}

}  // namespace
