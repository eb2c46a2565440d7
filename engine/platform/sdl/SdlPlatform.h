#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Platform.h"
#include "engine/settings/UserSettings.h"

struct SDL_Window;

namespace engine {

class DevOverlay;
class InputSource;
class Renderer;
class SdlAudioDevice;
class SdlGamepad;
class SdlInputSource;

struct SdlPlatformOptions {
    std::string title = "Cash Crop";
    int width = 450;  // portrait, like the phone the game is made for
    int height = 975;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
    // Where the window stood when the player last closed it; none: centred at width x height.
    std::optional<WindowPlacement> placement;
    bool hidden = false;  // no window on screen (tests, screenshots)
    bool sound = true;    // plays the world's sound; a hidden window never does
    // Losing the focus pauses the world (the player switched away); runs that play input from
    // a file go on.
    bool pauseOnFocusLoss = false;
    // Above 0, every frame stands for this many seconds instead of the real time between
    // frames (screenshots and tests that must not depend on the machine's speed).
    float fixedFrameSeconds = 0.0f;
    // Above 0, the screen the game sees (UI layout, camera aspect, pointer positions) instead
    // of the window's pixels; the picture is scaled to the window. Runs played by a script, a
    // recording or the autoplayer use the headless screen, so they play exactly as there.
    glm::ivec2 gameScreen{0, 0};
    // Samples per pixel; by default chosen from the renderer and CASHCROP_MSAA
    // (engine/render/Multisampling.h).
    static constexpr int kSamplesFromRenderer = -1;
    int msaaSamples = kSamplesFromRenderer;
    std::filesystem::path fontFile;  // empty: the bundled font of the assets
};

// A desktop window with an OpenGL 3.3 core context and the renderer. Window close quits;
// focus changes reach the world (and may pause it); Esc pauses and resumes the world
// (engine::PauseKey); F11 switches full screen; F1 shows the developer overlay; the player's
// settings (engine::SettingsStore), when the world has them, choose full screen and the
// multisampling, and learn where the window stands. The mouse is the primary pointer, touch
// screens send touches, WASD / arrows / a gamepad's left stick walk; a gamepad also
// rumbles for haptics. A shown window plays the world's sound (engine/audio) when SDL finds an
// audio device. The world's input system gets the window's input unless the program
// gave it another source (a script); its screen size is always the window's.
// Works under Xvfb and with SDL_VIDEODRIVER=offscreen (no X at all).
class SdlPlatform final : public Platform {
public:
    // Throws std::runtime_error when no window or GL context can be made.
    explicit SdlPlatform(SdlPlatformOptions options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void BeginFrame(World& world) override;
    [[nodiscard]] float FrameDeltaSeconds() override { return frameSeconds_; }
    // Shows the last drawn frame and the overlay, then swaps buffers.
    void EndFrame(World& world) override;
    [[nodiscard]] bool hasWindow() const override { return true; }
    [[nodiscard]] bool quitRequested() const override { return quit_; }
    void RequestQuit() { quit_ = true; }

    [[nodiscard]] bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    // Where the window stands and how big it is while not full screen.
    [[nodiscard]] WindowPlacement placement() const;
    [[nodiscard]] bool overlayVisible() const;
    void SetOverlayVisible(bool visible);

    // A gamepad rumble; strength 0..1. Nothing happens without a gamepad.
    void Rumble(float strength, int durationMs);

    [[nodiscard]] glm::ivec2 windowSize() const;
    [[nodiscard]] glm::ivec2 drawableSize() const;
    // The screen the game sees: the drawable size unless the options fix it.
    [[nodiscard]] glm::ivec2 gameScreenSize() const;
    [[nodiscard]] const SdlInputSource& input() const { return *input_; }
    [[nodiscard]] Renderer& renderer() { return *renderer_; }
    // GL_RENDERER of the context: which GL implementation draws.
    [[nodiscard]] const std::string& glRenderer() const { return glRenderer_; }

private:
    void ConnectInput(World& world);
    // Opens the sound device for the world's audio system; without one plays are counted only.
    void ConnectSound(World& world);
    void HandleEvents(World& world);
    void HandleKey(World& world, int scancode);
    // What the world asked of the window this frame: a script's F1, a developer's pause; and
    // what it should know of the overlay.
    void TakeWorldRequests(World& world);
    // Follows the settings the player changed: full screen, multisampling.
    void FollowSettings(World& world);
    // F11: the switch, kept in the settings.
    void ToggleFullscreen(World& world);
    // Samples for a choice of the options or the settings (kSamplesFromRenderer: the renderer's).
    [[nodiscard]] int SamplesFor(int choice) const;
    void MeasureFrame();

    SdlPlatformOptions options_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::string glRenderer_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlGamepad> gamepad_;
    std::unique_ptr<SdlAudioDevice> sound_;
    bool soundTried_ = false;
    std::shared_ptr<SdlInputSource> input_;
    const InputSource* installedSource_ = nullptr;  // what this platform gave the world
    std::unique_ptr<DevOverlay> overlay_;
    uint64_t lastCounter_ = 0;
    float frameSeconds_ = 1.0f / 60.0f;
    float realFrameSeconds_ = 1.0f / 60.0f;
    bool quit_ = false;
    bool fullscreen_ = false;
    std::optional<WindowPlacement> windowed_;  // the placement to come back to from full screen
    std::optional<UserSettings> followed_;     // the settings the window last followed
};

}  // namespace engine
