/*
 * Draws many copies of built-in shapes with one GL call per run of instances. Each primitive has
 * its own vertex array, and all of them read per-instance data from a single shared buffer. The
 * order within a frame is Upload, then Begin, then Draw for each run; Draw relies on the program
 * Begin made current and on the instances last uploaded. All members need a current GL context.
 */
#include "engine/render/InstancedMeshes.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/MeshAttributes.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

// The normal matrix is the cofactor matrix of the model's 3 x 3 part: right for any scale,
// and it stays finite when a tween squashes an axis to zero.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
    vNormal = cofactor * aNormal * handedness;
    vWorld = world.xyz;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lighting is done per pixel with normals renormalised here. A normal can arrive with zero length:
// scale (0, 1, 1) has the cofactor diagonal (1, 0, 0), which wipes out (0, 1, 0), so such pixels
// count as facing up instead of dividing by zero. The ambient factor runs from 1.0 facing up
// through 0.88 sideways to 0.76 facing down.
const char* const kFragment = R"(#version 330 core
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uEye;
uniform bool uTwoSided;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    vec3 n = len > 1e-8 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    if (uTwoSided && dot(n, uEye - vWorld) < 0.0) {
        n = -n;
    }
    float diffuse = max(dot(n, uTowardsLight), 0.0);
    // A little more ambient on faces that look up keeps the flat look bright.
    vec3 ambient = uAmbient * (0.88 + 0.12 * n.y);
    fragColor = vec4(vColor.rgb * (ambient + uLightColor * diffuse), vColor.a);
}
)";

constexpr size_t kInitialInstances = 1024;

// Marks the primitives whose normal is flipped towards the eye, so both faces are lit as if seen
// from the front.
bool TwoSided(Primitive p) {
    return p == Primitive::Plane || p == Primitive::Quad;
}

}  // namespace

InstancedMeshes::InstancedMeshes() : program_(kVertex, kFragment) {
    uViewProjection_ = program_.Uniform("uViewProjection");
    uEye_ = program_.Uniform("uEye");
    uTwoSided_ = program_.Uniform("uTwoSided");
    uTowardsLight_ = program_.Uniform("uTowardsLight");
    uLightColor_ = program_.Uniform("uLightColor");
    uAmbient_ = program_.Uniform("uAmbient");

    // The instance buffer must exist before the loop, because each vertex array records the buffer
    // its attributes were pointed at.
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    capacity_ = kInitialInstances;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)),
                 nullptr, GL_DYNAMIC_DRAW);

    // Primitive values are used directly as indices, so they must run from 0 to kPrimitiveCount -
    // 1 without gaps.
    for (int p = 0; p < kPrimitiveCount; ++p) {
        const PrimitiveMesh data = PrimitiveMesh::Build(static_cast<Primitive>(p));
        Mesh& mesh = meshes_[static_cast<size_t>(p)];
        mesh.indexCount = static_cast<int>(data.indices.size());
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        PointMeshVertexAttributes();
        glGenBuffers(1, &mesh.indexBuffer);
        // The index buffer binding is stored in the bound vertex array, so Draw need not bind it
        // again; GL_ARRAY_BUFFER is not stored that way and is captured only when an attribute is
        // pointed.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);

        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        EnableInstanceAttributes();
        PointInstanceAttributes(0);
    }
    glBindVertexArray(0);
}

InstancedMeshes::~InstancedMeshes() {
    for (Mesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

// Replaces the previous instances from the start of the buffer, so first in later Draw calls
// counts from this list.
void InstancedMeshes::Upload(const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (instances.size() > capacity_) {
        // Growth at least doubles: from 1024, a list of 1500 gets room for 2048 and one of 5000
        // exactly 5000. Reallocating keeps the buffer's name, so the vertex arrays stay valid; the
        // old contents are lost but fully rewritten below.
        capacity_ = std::max(instances.size(), capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)),
                     nullptr, GL_DYNAMIC_DRAW);
    }
    if (!instances.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                        instances.data());
    }
}

// Sets what all runs of a frame share. uTwoSided depends on the primitive and is left to Draw.
void InstancedMeshes::Begin(const glm::mat4& viewProjection, const glm::vec3& eye,
                            const SceneLight& light) {
    program_.Use();
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(uEye_, 1, glm::value_ptr(eye));
    glUniform3fv(uTowardsLight_, 1, glm::value_ptr(light.towardsLight));
    glUniform3fv(uLightColor_, 1, glm::value_ptr(light.color));
    glUniform3fv(uAmbient_, 1, glm::value_ptr(light.ambient));
}

// Draws instances first to first + count - 1; the caller must keep that run inside the uploaded
// list, as it is not checked here.
void InstancedMeshes::Draw(Primitive primitive, int first, int count) {
    if (count <= 0) {
        return;
    }
    const Mesh& mesh = meshes_[static_cast<size_t>(primitive)];
    glUniform1i(uTwoSided_, TwoSided(primitive) ? 1 : 0);
    glBindVertexArray(mesh.vao);
    // Without a base-instance call in GLES 3, the run starts where the attributes point.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // This changes the vertex array's stored state, so it is repeated for each run; otherwise a
    // draw would start where the previous run of that primitive did.
    PointInstanceAttributes(static_cast<size_t>(first));
    // GL_UNSIGNED_SHORT must match the uint16_t indices uploaded by the constructor.
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    glBindVertexArray(0);
}

}  // namespace engine
