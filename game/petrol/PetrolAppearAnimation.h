#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

class PetrolTrigger;
class UnlockableFieldController;

// A field's petrol can dropping in: it pops up from the ground whenever it is enabled, and
// opens its pick-up area once it has landed.
class PetrolAppearAnimation : public engine::Component {
public:
    // The drop-in.
    void Appear();

    // Raised with the can when it has landed.
    engine::Event<engine::Transform&> OnJumped;
    // The field the can belongs to; set by the field before it activates the can.
    int32_t groundID = 0;
    // Scene values.
    engine::Ref<UnlockableFieldController> _unlockableFieldController;
    engine::Ref<PetrolTrigger> _petrolTrigger;
    float animationDuration = 0.8f;
    float jumpPower = 1.0f;

protected:
    void OnCreate() override;
    void OnEnable() override { Appear(); }

private:
    // The scene's scale, which the can grows back to on every drop-in.
    glm::vec3 sceneScale_{1.0f};
};

}  // namespace Main::Scripts
