#include "engine/platform/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

glm::vec2 ToPixels(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const glm::vec2 scale = glm::vec2(drawableSize) / glm::vec2(glm::max(windowSize, 1));
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(drawableSize.y) - static_cast<float>(y) * scale.y};
}

glm::vec2 FingerToPixels(float x, float y, glm::ivec2 drawableSize) {
    return {x * static_cast<float>(drawableSize.x),
            (1.0f - y) * static_cast<float>(drawableSize.y)};
}

}  // namespace

SdlInputSource::SdlInputSource() {
    touches_.reserve(16);
}

void SdlInputSource::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Phase::Stationary;
        t.delta = glm::vec2(0.0f);
    }
    pointer_.pressed = false;
    pointer_.released = false;
    pressedThisFrame_.reset();
}

bool SdlInputSource::Handle(const SDL_Event& event, glm::ivec2 windowSize,
                            glm::ivec2 drawableSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's copies of them as mouse events are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Press(kMouseTouch,
                      ToPixels(event.button.x, event.button.y, windowSize, drawableSize));
            } else {
                Release(kMouseTouch,
                        ToPixels(event.button.x, event.button.y, windowSize, drawableSize));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            Move(kMouseTouch, ToPixels(event.motion.x, event.motion.y, windowSize, drawableSize));
            return true;
        case SDL_FINGERDOWN:
            Press(static_cast<int64_t>(event.tfinger.fingerId),
                  FingerToPixels(event.tfinger.x, event.tfinger.y, drawableSize));
            return true;
        case SDL_FINGERMOTION:
            Move(static_cast<int64_t>(event.tfinger.fingerId),
                 FingerToPixels(event.tfinger.x, event.tfinger.y, drawableSize));
            return true;
        case SDL_FINGERUP:
            Release(static_cast<int64_t>(event.tfinger.fingerId),
                    FingerToPixels(event.tfinger.x, event.tfinger.y, drawableSize));
            return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode < static_cast<int>(held_.size())) {
                if (!held_[event.key.keysym.scancode]) {
                    pressedThisFrame_.set(event.key.keysym.scancode);
                }
                held_.set(event.key.keysym.scancode);
            }
            return true;
        case SDL_KEYUP:
            if (event.key.keysym.scancode < static_cast<int>(held_.size())) {
                held_.reset(event.key.keysym.scancode);
            }
            return true;
        default:
            return false;
    }
}

void SdlInputSource::ReleaseAll() {
    for (Touch& t : touches_) {
        if (t.phase != Phase::Ended) {
            t.phase = Phase::Ended;
        }
    }
    if (pointer_.held) {
        pointer_.held = false;
        pointer_.released = true;
    }
    held_.reset();
}

bool SdlInputSource::KeyHeld(int scancode) const {
    return scancode >= 0 && scancode < static_cast<int>(held_.size()) && held_[scancode];
}

bool SdlInputSource::KeyPressed(int scancode) const {
    return scancode >= 0 && scancode < static_cast<int>(held_.size()) &&
           pressedThisFrame_[scancode];
}

glm::vec2 SdlInputSource::moveDirection() const {
    const auto key = [this](SDL_Scancode a, SDL_Scancode b) {
        return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f;
    };
    glm::vec2 keys{key(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - key(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
                   key(SDL_SCANCODE_W, SDL_SCANCODE_UP) - key(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
    if (keys != glm::vec2(0.0f)) {
        return glm::normalize(keys);
    }
    return stick_;
}

SdlInputSource::Touch* SdlInputSource::Find(int64_t id) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const Touch& t) { return t.id == id && t.phase != Phase::Ended; });
    return it == touches_.end() ? nullptr : &*it;
}

void SdlInputSource::Press(int64_t id, glm::vec2 position) {
    if (Touch* t = Find(id)) {
        t->phase = Phase::Ended;  // a lost release: end it before the new press
    }
    touches_.push_back({id, position, glm::vec2(0.0f), Phase::Began});
    pointer_.position = position;
    if (!pointer_.held) {
        pointer_.held = true;
        pointer_.pressed = true;
    }
}

void SdlInputSource::Move(int64_t id, glm::vec2 position) {
    if (Touch* t = Find(id)) {
        t->delta += position - t->position;
        t->position = position;
        if (t->phase != Phase::Began) {
            t->phase = Phase::Moved;
        }
    }
    if (id == kMouseTouch || (Find(kMouseTouch) == nullptr && Find(id) != nullptr)) {
        pointer_.position = position;
    }
}

void SdlInputSource::Release(int64_t id, glm::vec2 position) {
    if (Touch* t = Find(id)) {
        t->position = position;
        t->phase = Phase::Ended;
    }
    const bool anyHeld = std::any_of(touches_.begin(), touches_.end(),
                                     [](const Touch& t) { return t.phase != Phase::Ended; });
    if (pointer_.held && !anyHeld) {
        pointer_.held = false;
        pointer_.released = true;
        pointer_.position = position;
    }
}

}  // namespace engine
