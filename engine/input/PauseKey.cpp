/*
 * Toggles the pause on the press alone, so holding Escape does not toggle repeatedly.
 */
#include "engine/input/PauseKey.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

void PauseKey::OnInput(World& world) {
    if (world.System<InputSystem>().state().keyPressedThisFrame(Key::Escape)) {
        world.SetPaused(!world.paused());
    }
}

}  // namespace engine
