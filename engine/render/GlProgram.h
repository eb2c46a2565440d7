#pragma once

namespace engine {

// A linked GL shader program. The sources are GLSL 3.30 core that keeps to what GLSL ES 3.00
// also has, so the same text ports to phones by changing the version line.
class GlProgram {
public:
    GlProgram() = default;
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    [[nodiscard]] int Uniform(const char* name) const;
    [[nodiscard]] unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace engine
