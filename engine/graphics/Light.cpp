/*
 * Enters the light in its world's Drawables when enabled and takes it out when disabled.
 */
#include "engine/graphics/Light.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"

namespace engine {

void Light::OnEnable() {
    Drawables::Join(*this);
}

void Light::OnDisable() {
    Drawables::Leave(*this);
}

}  // namespace engine
