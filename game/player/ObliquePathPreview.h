#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/LineRenderer.h"

namespace Main::Scripts {

// A developer's aid on the player: while the developer overlay shows, the ballistic path
// from the player to what the pointer is on is drawn as a line, as a thrown note would fly.
// The overlay's "Oblique Path" button switches it off and on again.
class ObliquePathPreview final : public engine::Component {
public:
    // The line the path is drawn on; the scene builder gives it.
    engine::Ref<engine::LineRenderer> line;
    float apexHeight = 3.0f;  // how high the path rises above the player
    int resolution = 24;
    bool shown = true;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Main::Scripts
