#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Main::Scripts {

// A set-up command: gives every mesh of the scene on an object of a given name one look.
class MaterialChanger : public engine::Component {
public:
    // The object name to look for.
    std::string String;
    // The look: the flat colour our meshes are drawn with.
    glm::vec4 mat{1.0f};

    void ChangeMaterial();

private:
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
};

}  // namespace Main::Scripts
