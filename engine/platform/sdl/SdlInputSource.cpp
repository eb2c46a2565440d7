/*
 * Translates SDL mouse, touch and keyboard events and a stick direction into a queue of changes,
 * which Poll replays into the InputState in order of arrival. Mouse and finger share one pointer,
 * and whichever goes down first owns it until it is let go. Keyboard and stick each keep their own
 * set of held keys; SyncKeys queues only the differences between their union and the set it queued
 * last.
 */
#include "engine/platform/sdl/SdlInputSource.h"

#include <SDL.h>

#include "engine/input/InputState.h"

namespace engine {
namespace {

constexpr float kStickPress = 0.5f;

// Scales window coordinates to framebuffer pixels and flips y, which SDL counts from the top. With
// an 800x600 window and a 1600x1200 framebuffer, (100, 50) becomes (200, 1100). A window side of
// zero counts as 1, so nothing divides by zero.
glm::vec2 ToPixels(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const glm::vec2 scale = glm::vec2(drawableSize) / glm::vec2(glm::max(windowSize, 1));
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(drawableSize.y) - static_cast<float>(y) * scale.y};
}

// SDL gives finger positions as fractions of the window with y downwards, so the window size is
// not needed.
glm::vec2 FingerToPixels(float x, float y, glm::ivec2 drawableSize) {
    return {x * static_cast<float>(drawableSize.x),
            (1.0f - y) * static_cast<float>(drawableSize.y)};
}

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

}  // namespace

SdlInputSource::SdlInputSource() {
    pending_.reserve(64);
}

std::optional<Key> SdlInputSource::KeyOf(int scancode) {
    // Relies on F1 to F12 being consecutive in Key as they are in SDL's scancodes.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    }
    switch (scancode) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_Q:
            return Key::Q;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_R:
            return Key::R;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}

bool SdlInputSource::Handle(const SDL_Event& event, glm::ivec2 windowSize,
                            glm::ivec2 drawableSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch can also arrive as a mouse event under this id; taking both would handle one
            // tap twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            const glm::vec2 at = ToPixels(event.button.x, event.button.y, windowSize, drawableSize);
            // A press is ignored while a finger owns the pointer. Its release then finds
            // mouseHeld_ false and does nothing, as does a release that comes after ReleaseAll.
            if (event.type == SDL_MOUSEBUTTONDOWN && !mouseHeld_ && !finger_) {
                mouseHeld_ = true;
                PointerDown(at);
            } else if (event.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
                mouseHeld_ = false;
                PointerUp(at);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) {
                return false;
            }
            // Motion is queued with no button held too, so the pointer follows a hovering mouse.
            // Key::Count only fills the field, which Poll does not read for pointer changes.
            pending_.push_back({Kind::Move,
                                ToPixels(event.motion.x, event.motion.y, windowSize, drawableSize),
                                Key::Count});
            return true;
        case SDL_FINGERDOWN:
            if (!mouseHeld_ && !finger_) {
                finger_ = static_cast<int64_t>(event.tfinger.fingerId);
                PointerDown(FingerToPixels(event.tfinger.x, event.tfinger.y, drawableSize));
            }
            return true;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion is dropped when no finger is tracked.
            if (finger_ == static_cast<int64_t>(event.tfinger.fingerId)) {
                pending_.push_back({Kind::Move,
                                    FingerToPixels(event.tfinger.x, event.tfinger.y, drawableSize),
                                    Key::Count});
            }
            return true;
        case SDL_FINGERUP:
            if (finger_ == static_cast<int64_t>(event.tfinger.fingerId)) {
                // The next finger to go down can now become the pointer; one already resting on
                // the screen does not take over.
                finger_.reset();
                PointerUp(FingerToPixels(event.tfinger.x, event.tfinger.y, drawableSize));
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode)) {
                // A repeated key-down sets a bit that is already set, so SyncKeys finds no
                // difference and queues nothing.
                keyboard_.set(Bit(*key), event.type == SDL_KEYDOWN);
                SyncKeys();
            }
            return true;
        default:
            return false;
    }
}

void SdlInputSource::PointerDown(glm::vec2 position) {
    // The move goes first so that the press lands at the new position, not where the pointer was
    // last.
    pending_.push_back({Kind::Move, position, Key::Count});
    pending_.push_back({Kind::Press, position, Key::Count});
}

void SdlInputSource::PointerUp(glm::vec2 position) {
    pending_.push_back({Kind::Move, position, Key::Count});
    pending_.push_back({Kind::Release, position, Key::Count});
}

void SdlInputSource::SetStick(glm::vec2 stick) {
    stick_.reset();
    // Each axis is tested on its own, so a diagonal push of (0.7, 0.7) holds both Right and Up.
    stick_.set(Bit(Key::RightArrow), stick.x > kStickPress);
    stick_.set(Bit(Key::LeftArrow), stick.x < -kStickPress);
    stick_.set(Bit(Key::UpArrow), stick.y > kStickPress);
    stick_.set(Bit(Key::DownArrow), stick.y < -kStickPress);
    SyncKeys();
}

void SdlInputSource::ReleaseAll() {
    if (mouseHeld_ || finger_) {
        mouseHeld_ = false;
        finger_.reset();
        // Poll releases without passing a position, so this zero does not move the pointer.
        pending_.push_back({Kind::Release, glm::vec2(0.0f), Key::Count});
    }
    keyboard_.reset();
    stick_.reset();
    SyncKeys();
}

void SdlInputSource::SyncKeys() {
    // With the union, an arrow held by both keyboard and stick stays down until both let go.
    const Keys wanted = keyboard_ | stick_;
    for (int k = 0; k < kKeyCount; ++k) {
        const auto bit = static_cast<size_t>(k);
        if (wanted[bit] != sent_[bit]) {
            pending_.push_back(
                {wanted[bit] ? Kind::KeyDown : Kind::KeyUp, glm::vec2(0.0f), static_cast<Key>(k)});
        }
    }
    sent_ = wanted;
}

void SdlInputSource::Poll(InputState& state, const Clock& /*clock*/) {
    // A click that starts and ends between two polls still reaches the state as a press followed
    // by a release.
    for (const Change& c : pending_) {
        switch (c.kind) {
            case Kind::Press:
                state.PressPointer(c.position);
                break;
            case Kind::Move:
                state.MovePointer(c.position);
                break;
            case Kind::Release:
                state.ReleasePointer();
                break;
            case Kind::KeyDown:
                state.PressKey(c.key);
                break;
            case Kind::KeyUp:
                state.ReleaseKey(c.key);
                break;
        }
    }
    pending_.clear();
}

}  // namespace engine
