#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"

// Small helpers the model builders share: a child object and a mesh placed on an object.
namespace Main::Scripts::Models::Parts {

inline engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                                  glm::vec3 localPosition = glm::vec3(0.0f)) {
    engine::SceneObject& child = parent.world().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// A mesh of `size` (the primitive's bounding box, see engine/graphics/Primitive.h) centred
// at `centre` in the object's space, turned by `eulerDegrees`.
inline engine::MeshRenderer& Mesh(engine::SceneObject& object, engine::Primitive primitive,
                                  glm::vec3 centre, glm::vec3 scale, glm::vec4 color,
                                  glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    auto& mesh = object.AddComponent<engine::MeshRenderer>(primitive, color);
    mesh.meshOffset = centre;
    mesh.meshScale = scale;
    if (eulerDegrees != glm::vec3(0.0f)) {
        mesh.meshRotation = engine::Transform::FromEuler(eulerDegrees);
    }
    return mesh;
}

inline engine::MeshRenderer& Box(engine::SceneObject& object, glm::vec3 centre, glm::vec3 size,
                                 glm::vec4 color, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    return Mesh(object, engine::Primitive::Box, centre, size, color, eulerDegrees);
}

// Mixes a colour towards white (amount > 0) or black (amount < 0).
inline glm::vec4 Shade(glm::vec4 color, float amount) {
    const glm::vec3 towards = amount > 0.0f ? glm::vec3(1.0f) : glm::vec3(0.0f);
    return {glm::mix(glm::vec3(color), towards, std::abs(amount)), color.a};
}

}  // namespace Main::Scripts::Models::Parts
