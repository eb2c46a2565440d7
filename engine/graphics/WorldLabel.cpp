/*
 * Puts the label into Drawables when it is enabled and takes it out when disabled.
 */
#include "engine/graphics/WorldLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"

namespace engine {

void WorldLabel::OnEnable() {
    Drawables::Join(*this);
}

void WorldLabel::OnDisable() {
    Drawables::Leave(*this);
}

}  // namespace engine
