#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"

namespace Tavo::Corrin::UI::TapFeedback {

// How the ripple material shows with flat UI images: its round image grows with "_R" from
// nothing to the ripple's full size and fades out as it grows, in "_Color".
class TapRippleLook : public engine::Component {
public:
    engine::Ref<engine::UiMaterial> material;
    engine::Ref<engine::Image> image;

protected:
    void OnCreate() override;
    // After the ripple has set this frame's values.
    void OnLateUpdate() override;
};

}  // namespace Tavo::Corrin::UI::TapFeedback
