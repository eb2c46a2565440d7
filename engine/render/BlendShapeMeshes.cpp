/*
 * Draws each visible blend-shape mesh with one call, through a single vertex array and three
 * buffers that are refilled for each mesh. The constructor records the attribute layout once; Draw
 * then changes only the contents of the buffers. Construction, drawing and destruction need the
 * OpenGL context to be current.
 */
#include "engine/render/BlendShapeMeshes.h"

#include <epoxy/gl.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/BlendShapeRenderer.h"
#include "engine/render/MeshAttributes.h"

namespace engine {

BlendShapeMeshes::BlendShapeMeshes() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    PointMeshVertexAttributes();
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers this binding, so Draw can upload indices without binding the
    // buffer again. The GL_ARRAY_BUFFER binding is not part of it, which is why Draw binds that
    // one itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

    // One instance: the same attributes as the instanced meshes' model matrix and colour.
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Reserves room for one instance; glBufferSubData in Draw needs this storage to exist.
    glBufferData(GL_ARRAY_BUFFER, sizeof(MeshInstance), nullptr, GL_DYNAMIC_DRAW);
    EnableInstanceAttributes();
    PointInstanceAttributes(0);
    glBindVertexArray(0);
}

BlendShapeMeshes::~BlendShapeMeshes() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

int BlendShapeMeshes::Draw(const std::vector<BlendShapeRenderer*>& renderers) {
    int draws = 0;
    glBindVertexArray(vao_);
    for (const BlendShapeRenderer* renderer : renderers) {
        const BlendShapeMesh* mesh = renderer->mesh();
        if (!mesh || !renderer->visible || renderer->sceneObject().destroyPending()) {
            continue;
        }
        // The scratch vectors are members so that their capacity carries over between meshes and
        // frames. Both must come back equally long, since the loop below indexes normals_ by the
        // position count.
        renderer->BlendedVertices(positions_, normals_);
        vertices_.resize(positions_.size());
        for (size_t v = 0; v < positions_.size(); ++v) {
            vertices_[v] = {positions_[v], normals_[v]};
        }
        const MeshInstance instance{renderer->transform().localToWorldMatrix(), renderer->color};
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(MeshInstance), &instance);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        // Indices are 16-bit, matching GL_UNSIGNED_SHORT below, so a mesh can address at most
        // 65536 vertices.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint16_t)),
                     mesh->indices.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()),
                                GL_UNSIGNED_SHORT, nullptr, 1);
        ++draws;
    }
    glBindVertexArray(0);
    return draws;
}

}  // namespace engine
