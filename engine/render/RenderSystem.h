#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

// Draws the world at its place in the frame (after the camera brain, before deferred
// destruction) with the window's renderer; does nothing when there is none.
class RenderSystem final : public WorldSystem {
public:
    void OnRender(World& world) override;

    // False skips drawing: a window that steps several frames in one loop draws the last only.
    bool draws = true;
};

}  // namespace engine
