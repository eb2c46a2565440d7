#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

// Keeps a stretched screen clear of the banner strip: while the ad manager shows a banner
// along the bottom of the screen, the screen's rectangle starts above it, so the joystick
// area and every widget anchored to the bottom move up by the strip's height and nothing
// hides under it. On the HUD's screen; the
// layout changes between touches.
class BannerRoom : public engine::Component {
protected:
    void OnUpdate() override;

private:
    float room_ = 0.0f;
};

}  // namespace Main::Scripts
