#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"

namespace Main::Scripts {

// How the splash icon's material shows with flat UI images: a band of light crosses the icon
// from its left edge to its right while "_Progression" goes from -0.5 to 0.5, brightest in
// the middle; at other values the band is hidden.
class IconSweepLook : public engine::Component {
public:
    engine::Ref<engine::UiMaterial> material;
    // The band: a child of the icon.
    engine::Ref<engine::Image> band;
    float bandAlpha = 0.55f;

protected:
    // After the sweep's tween has set this frame's value.
    void OnLateUpdate() override;
};

}  // namespace Main::Scripts
