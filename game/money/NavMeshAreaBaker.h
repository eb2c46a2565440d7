#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

// Marks the area whose navigation mesh the helpers walk on. Opening a field changes which
// ground is walkable, so the field asks this to bake the mesh again.
class NavMeshAreaBaker : public engine::Component {
public:
    // Bakes the level's navigation mesh again from the ground that is walkable then, at the
    // next navigation update: fields that open together share one bake.
    void Bake();
};

}  // namespace Main::Scripts
