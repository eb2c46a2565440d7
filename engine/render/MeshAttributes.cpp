/*
 * Describes to OpenGL how the meshes' shader reads its vertex and instance buffers. All three
 * functions write into the vertex array object bound at the time, and the two that set pointers
 * also record the buffer bound to GL_ARRAY_BUFFER, so both bindings must be in place before the
 * call.
 */
#include "engine/render/MeshAttributes.h"

#include <epoxy/gl.h>

#include "engine/render/MeshInstance.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

void PointMeshVertexAttributes() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
}

void EnableInstanceAttributes() {
    for (GLuint location = 2; location <= 6; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
}

void PointInstanceAttributes(size_t firstInstance) {
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const size_t base = firstInstance * sizeof(MeshInstance);
    // A matrix attribute takes one location per column: column 2 goes to location 4 and starts 32
    // bytes into the model matrix.
    for (int column = 0; column < 4; ++column) {
        const auto location = static_cast<GLuint>(2 + column);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(MeshInstance, model) +
                                                            sizeof(glm::vec4) * column));
    }
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
}

}  // namespace engine
