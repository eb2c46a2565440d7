#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Main::Scripts {

// Builds the banner's backdrop strip under its own object, for a scene that wants the strip
// without the ad manager; nothing in the game calls it, a scene event may.
class CreateBannerUtil : public engine::Component {
public:
    engine::Ref<engine::SceneObject> bannerCanvas;

    // Does nothing once the backdrop exists.
    void CreateBannerCanvas();
};

}  // namespace Main::Scripts
