#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"

namespace Tavo::Corrin::UI::TapFeedback {

// How the ripple material shows with flat UI images: a round image, a child of the ripple,
// grows with "_R" from nothing to the ripple's full size and fades out as it grows, in
// "_Color". The ripple's own rectangle keeps its size, so it can still be placed on the
// screen while nothing shows.
class TapRippleLook : public engine::Component {
public:
    // The ripple's material (on this object) and the round image that shows it.
    engine::Ref<engine::UiMaterial> material;
    engine::Ref<engine::Image> image;
    // The alpha of "_Color" the ring starts with; it fades to none as it grows.
    float startAlpha = 0.85f;

protected:
    void OnCreate() override;
    // After the ripple has set this frame's values.
    void OnLateUpdate() override;
};

}  // namespace Tavo::Corrin::UI::TapFeedback
