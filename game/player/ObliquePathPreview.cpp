/*
 * Draws the oblique path from this object to the point under the pointer, recomputed on every
 * update. OnCreate adds a debug button that flips shown, and OnUpdate draws only while shown is
 * set, the overlay is visible and the pointer hits something.
 */
#include "game/player/ObliquePathPreview.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/debug/DebugButtons.h"
#include "game/framework/utils/UsefulFunctions.h"

namespace Main::Scripts {

void ObliquePathPreview::OnCreate() {
    sceneObject().world().System<engine::DebugButtons>().Add(
        "Oblique Path", 1, [this] { shown = !shown; }, this);
}

void ObliquePathPreview::OnUpdate() {
    engine::LineRenderer* path = line.get();
    if (!path) {
        return;
    }
    const auto* buttons = sceneObject().world().FindSystem<engine::DebugButtons>();
    // Hidden first, so that each early return below leaves no line from the frame before.
    path->visible = false;
    if (!shown || !buttons || !buttons->overlayVisible) {
        return;
    }
    const std::optional<glm::vec3> pointer = Tavo::Corrin::UsefulFunctions::PointUnderPointer();
    if (!pointer) {
        return;
    }
    Tavo::Corrin::UsefulFunctions::DrawObliquePath(*path, transform().position(), *pointer,
                                                   apexHeight, resolution);
    path->visible = true;
}

}  // namespace Main::Scripts
