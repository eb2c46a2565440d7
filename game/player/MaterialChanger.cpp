/*
 * Searches the whole world for mesh renderers whose object is named String, remembers them and
 * sets their colour to mat.
 */
#include "game/player/MaterialChanger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"

namespace Main::Scripts {

void MaterialChanger::ChangeMaterial() {
    sceneObject().world().ForEachObjectOfType<engine::MeshRenderer>(
        [this](engine::MeshRenderer& renderer) {
            if (renderer.sceneObject().name() == String) {
                _meshRenderers.emplace_back(renderer);
            }
        });
    // Renderers found by earlier calls are coloured again too; the null test passes over those
    // destroyed since.
    for (const auto& entry : _meshRenderers) {
        if (engine::MeshRenderer* renderer = entry.get()) {
            renderer->color = mat;
        }
    }
}

}  // namespace Main::Scripts
