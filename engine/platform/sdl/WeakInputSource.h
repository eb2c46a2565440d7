#pragma once

#include <memory>

#include "engine/input/InputSource.h"

namespace engine {

// Hands a world's polls to a source owned elsewhere (the window's), and polls nothing once
// that owner is gone, so neither the world nor the window has to outlive the other.
class WeakInputSource final : public InputSource {
public:
    explicit WeakInputSource(std::weak_ptr<InputSource> target) : target_(std::move(target)) {}

    void Poll(InputState& state, const Clock& clock) override {
        if (const std::shared_ptr<InputSource> target = target_.lock()) {
            target->Poll(state, clock);
        }
    }

private:
    std::weak_ptr<InputSource> target_;
};

}  // namespace engine
