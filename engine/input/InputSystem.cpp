/*
 * Begins the input frame before polling, because clearing afterwards would wipe the flags the
 * source has just set.
 */
#include "engine/input/InputSystem.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

void InputSystem::OnInput(World& world) {
    state_.BeginFrame();
    if (source_) {
        source_->Poll(state_, world.clock());
    }
}

InputSource& InputSystem::SetSource(std::unique_ptr<InputSource> source) {
    source_ = std::move(source);
    return *source_;
}

}  // namespace engine
