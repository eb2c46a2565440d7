/*
 * Passes developer buttons on to the button system of a world.
 */
#include "game/services/DebugFunctions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/debug/DebugButtons.h"

namespace Tavo::Corrin::DebugSystems {

void DebugFunctions::CreateDebugUIButton(std::function<void()> action, int priority,
                                         std::string btnText, engine::Component* owner) {
    // The owner's world takes the button, even when another world is the current one; without an
    // owner the current world does.
    engine::World& world = owner ? owner->sceneObject().world() : engine::World::Current();
    world.System<engine::DebugButtons>().Add(std::move(btnText), priority, std::move(action),
                                             owner);
}

}  // namespace Tavo::Corrin::DebugSystems
