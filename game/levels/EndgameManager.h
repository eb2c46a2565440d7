#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Main::Scripts {

// Colours the level's final object, the plane parked on the main expansion area, by how much
// of that area's first requirement has been paid: grey while nothing is paid, its own colours
// once all is. It recolours after every unit of petrol paid.
//
// The value `_offset + fraction * _scale`, clamped to 0..1, blends each renderer from the
// grey of its own brightness (0) to its own colour (1).
class EndgameManager : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::Transform> _plane;
    float _offset = 0.0f;
    float _scale = 1.0f;

    // Collected when created, with the colour each was built with.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

    // Recolours two frames from now, when the payment that asked for it has settled.
    void SetPlaneColor();
    // The blend last applied: 0 grey, 1 full colour.
    [[nodiscard]] float value() const { return value_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetPlaneColorCor();
    void Apply(float value);

    std::vector<glm::vec4> fullColors_;
    float value_ = 0.0f;
    engine::Subscription spentPetrol_;
};

}  // namespace Main::Scripts
