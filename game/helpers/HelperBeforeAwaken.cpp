/*
 * Marks the helper as awake and recolours its listed renderers, skipping empty references; a
 * repeated call gives the same result.
 */
#include "game/helpers/HelperBeforeAwaken.h"

#include "engine/graphics/MeshRenderer.h"

namespace Main::Scripts {

void HelperBeforeAwaken::GetReadyHelper(int32_t /*helperID*/) {
    isAwaken = true;
    for (const engine::Ref<engine::MeshRenderer>& renderer : meshRenderer) {
        if (engine::MeshRenderer* part = renderer.get()) {
            part->color = awakenColor;
        }
    }
}

}  // namespace Main::Scripts
