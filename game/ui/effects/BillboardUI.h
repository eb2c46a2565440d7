#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Tavo::Corrin::Utilities {

// Keeps a world-space canvas parallel to the screen: every frame it turns to face the way the
// main camera looks, with the camera's up as its up.
class BillboardUI : public engine::Component {
public:
    engine::Ref<engine::Transform> camTransform;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

}  // namespace Tavo::Corrin::Utilities
