#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FontAtlas.h"
#include "engine/render/GlProgram.h"

namespace engine {

// Collects flat coloured triangles that sample the atlas as coverage (text, discs, solid
// shapes) and draws them in one call per flush. Buffers grow to the busiest frame and are
// reused after that.
class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Corners in order around the quad, starting bottom-left; uv.min goes to the first corner.
    void Quad(const glm::vec3& bottomLeft, const glm::vec3& bottomRight, const glm::vec3& topRight,
              const glm::vec3& topLeft, AtlasRect uv, glm::vec4 color);
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, glm::vec2 uvA,
                  glm::vec2 uvB, glm::vec2 uvC, glm::vec4 color);
    // Draws everything added since the last flush with this view-projection, then empties.
    void Flush(const glm::mat4& viewProjection);
    [[nodiscard]] bool empty() const { return vertices_.empty(); }
    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        uint32_t color;
    };
    void Add(const glm::vec3& p, glm::vec2 uv, uint32_t color) {
        vertices_.push_back({p, uv, color});
    }
    [[nodiscard]] static uint32_t Pack(glm::vec4 color);

    GlProgram program_;
    int viewProjection_ = -1;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    size_t capacity_ = 0;  // vertices the GL buffer holds
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine
