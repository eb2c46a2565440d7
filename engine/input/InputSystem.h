#pragma once

#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace engine {

// Owns the input state of a world and fills it from its source at the start of every frame,
// before anything else runs. Without a source the pointer rests and no key is held.
class InputSystem final : public WorldSystem {
public:
    void OnInput(World& world) override;

    // Replaces the source; returns it for further set-up.
    InputSource& SetSource(std::unique_ptr<InputSource> source);
    [[nodiscard]] InputSource* source() const { return source_.get(); }
    // Hands the source over (to wrap it in another); the system is left without one.
    [[nodiscard]] std::unique_ptr<InputSource> TakeSource() { return std::move(source_); }

    [[nodiscard]] const InputState& state() const { return state_; }
    // The window's size, or the simulated screen's in headless runs.
    void SetScreenSize(int width, int height) { state_.SetScreenSize(width, height); }

private:
    InputState state_;
    std::unique_ptr<InputSource> source_;
};

}  // namespace engine
