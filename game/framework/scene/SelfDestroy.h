#pragma once

#include "engine/core/Component.h"

namespace Tavo::Corrin {

// Removes its object as soon as it is created: marks objects that exist only while a scene
// is being edited.
class SelfDestroy : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Tavo::Corrin
