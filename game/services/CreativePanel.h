#pragma once

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace Tavo::Corrin::CreativeBuild {

// The creative build's panel: it survives every scene load, so its hidden level-select
// toggle is there in every scene.
class CreativePanel : public engine::Component {
protected:
    void OnCreate() override;
};

// The panel of the boot scene: a screen canvas above every other with the hidden toggle in
// its top left corner.
void BuildCreativePanel(engine::World& world);

}  // namespace Tavo::Corrin::CreativeBuild
