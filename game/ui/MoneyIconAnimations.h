#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"

namespace Tavo::Corrin {

// One money icon of a MoneyIconGroup. Showing it starts its flight: it spins and flies to
// the target over the money counter's animation duration and raises onComplete on arrival.
// Hiding it puts it back where it was when shown.
class MoneyIconAnimations : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Event<> onComplete;
    // World position remembered when the icon is shown.
    glm::vec3 startPos{0.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavo::Corrin
