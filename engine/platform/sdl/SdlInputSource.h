#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

// Turns the window's SDL events into input changes, in one place. The left mouse button or
// the first finger on a touch screen is the primary pointer (SDL's mouse copies of touches
// are ignored); other fingers are not tracked. The gamepad's left stick presses the arrow
// keys, so it walks like WASD. Changes wait in order until the input system polls, at the
// start of the world's next frame; positions are framebuffer pixels from the bottom-left.
class SdlInputSource final : public InputSource {
public:
    SdlInputSource();

    // windowSize and drawableSize convert window coordinates to framebuffer pixels.
    // True when the event was input.
    bool Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // The stick's direction (x right, y up); past half way it holds an arrow key.
    void SetStick(glm::vec2 stick);
    // Lets go of the pointer and every key (the window lost focus, the overlay took over).
    void ReleaseAll();
    // Forgets changes nobody polled (another source drives the world).
    void DropPending() { pending_.clear(); }

    void Poll(InputState& state, const Clock& clock) override;

    // The game's key for an SDL scancode, if the game reads that key.
    [[nodiscard]] static std::optional<Key> KeyOf(int scancode);

private:
    enum class Kind { Press, Move, Release, KeyDown, KeyUp };
    struct Change {
        Kind kind;
        glm::vec2 position;
        Key key;
    };
    using Keys = std::bitset<kKeyCount>;

    void PointerDown(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    // Sends key changes so the state holds the keys held on the keyboard or by the stick.
    void SyncKeys();

    std::vector<Change> pending_;
    bool mouseHeld_ = false;
    std::optional<int64_t> finger_;  // the finger that is the primary pointer
    Keys keyboard_;
    Keys stick_;
    Keys sent_;
};

}  // namespace engine
