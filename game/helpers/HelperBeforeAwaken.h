#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Main::Scripts {

// The sleeping look: a sleeping helper wears its scene colour; hiring turns it to
// `awakenColor`.
class HelperBeforeAwaken : public engine::Component {
public:
    // Scene values: the renderers that take the colour (the shirt) and the hired colour.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer;
    glm::vec4 awakenColor{1.0f};
    bool isAwaken = false;

    // Handler of the helper's OnAwaken; the id is not used.
    void GetReadyHelper(int32_t helperID);
};

}  // namespace Main::Scripts
