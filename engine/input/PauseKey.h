#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

// Esc pauses the world and resumes it (World::SetPaused), from the keyboard or a script alike.
// The window and the headless runs add it after the input system, so a press pauses in its
// own frame; a world without it has no pause key.
class PauseKey final : public WorldSystem {
public:
    void OnInput(World& world) override;
};

}  // namespace engine
