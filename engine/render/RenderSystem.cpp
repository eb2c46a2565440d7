/*
 * Passes the world to the current renderer if there is one and drawing is on.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Renderer.h"

namespace engine {

void RenderSystem::OnRender(World& world) {
    if (Renderer* renderer = Renderer::Current(); renderer && draws) {
        renderer->Render(world);
    }
}

}  // namespace engine
