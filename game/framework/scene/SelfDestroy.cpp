/*
 * Asks the world to destroy the component's own object from its creation hook.
 */
#include "game/framework/scene/SelfDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tavo::Corrin {

void SelfDestroy::OnCreate() {
    sceneObject().world().Destroy(sceneObject());
}

}  // namespace Tavo::Corrin
