#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

class Renderer;
class World;

// The developer overlay (Dear ImGui, F1): frame time, object and draw counts, and the
// debug buttons the game registered. Never part of the game's own interface.
class DevOverlay {
public:
    DevOverlay(SDL_Window* window, void* glContext);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    [[nodiscard]] bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // True when the overlay is showing and wants this mouse or keyboard event for itself.
    bool Handle(const SDL_Event& event);
    // Draws over the frame already in the window's framebuffer.
    void Draw(World& world, const Renderer& renderer, float frameSeconds, bool paused);

private:
    bool visible_ = false;
    float smoothedFrame_ = 1.0f / 60.0f;
};

}  // namespace engine
