/*
 * Gathers triangles on the CPU and draws them with one shader program, one vertex array and one
 * dynamic vertex buffer. Quads and triangles are both reduced to plain vertices with a packed
 * colour and wait in a vector until Flush uploads and draws them in the order they were added. A
 * matrix is given only at Flush, so everything added between two flushes must be in the same
 * space. A GL context must be current from construction to destruction.
 */
#include "engine/render/SpriteBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture's red channel only scales alpha; the colour comes wholly from the vertex.
const char* const kFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

constexpr size_t kInitialVertices = 6 * 1024;

}  // namespace

SpriteBatch::SpriteBatch() : program_(kVertex, kFragment) {
    viewProjection_ = program_.Uniform("uViewProjection");
    // glUniform1i acts on the program in use, so Use comes first. Flush binds no texture, so the
    // atlas must already be on unit 0 when it draws.
    program_.Use();
    glUniform1i(program_.Uniform("uAtlas"), 0);
    vertices_.reserve(kInitialVertices);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the binding must
    // precede the attribute setup.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    capacity_ = kInitialVertices;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

uint32_t SpriteBatch::Pack(glm::vec4 color) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 becomes 255.5, cut to 255. Without
    // the clamp a channel could spill into its neighbour's bits.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    // Byte order in memory is r, g, b, a.
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
           static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.a) << 24;
}

void SpriteBatch::Quad(const glm::vec3& bottomLeft, const glm::vec3& bottomRight,
                       const glm::vec3& topRight, const glm::vec3& topLeft, AtlasRect uv,
                       glm::vec4 color) {
    const uint32_t c = Pack(color);
    const glm::vec2 uvBR{uv.max.x, uv.min.y};
    const glm::vec2 uvTL{uv.min.x, uv.max.y};
    Add(bottomLeft, uv.min, c);
    Add(bottomRight, uvBR, c);
    Add(topRight, uv.max, c);
    // The second triangle shares the diagonal from bottom-left to top-right and keeps the same
    // winding.
    Add(bottomLeft, uv.min, c);
    Add(topRight, uv.max, c);
    Add(topLeft, uvTL, c);
}

void SpriteBatch::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC, glm::vec4 color) {
    const uint32_t packed = Pack(color);
    Add(a, uvA, packed);
    Add(b, uvB, packed);
    Add(c, uvC, packed);
}

void SpriteBatch::Flush(const glm::mat4& viewProjection) {
    if (vertices_.empty()) {
        return;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertices_.size() > capacity_) {
        // At least doubling avoids reallocating for each small rise: from 6144, a need of 7000
        // gives 12288, and a need of 20000 gives 20000. The old contents are lost, which is
        // harmless because the full upload follows.
        capacity_ = std::max(vertices_.size(), capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
