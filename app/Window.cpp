/*
 * Works out from the environment how video can be shown, and opens the game's window. The
 * off-screen choice is an environment variable SDL reads when video starts, so it must be made
 * before OpenWindow.
 */
#include "Window.h"

#include <cstdlib>
#include <exception>

#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace cashcrop {
namespace {

// A variable set to empty text counts as unset.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

void UseOffscreenVideoWithoutDisplay() {
    if (!DisplayAvailable() && !Set("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
}

std::unique_ptr<engine::SdlPlatform> OpenWindow(const engine::SdlPlatformOptions& options) {
    try {
        return std::make_unique<engine::SdlPlatform>(options);
    } catch (const std::exception& e) {
        // With a display or a chosen driver, the off-screen one included, the exception's own text
        // is the useful reason; otherwise the absent display is.
        if (DisplayAvailable() || Set("SDL_VIDEODRIVER")) {
            engine::Log::Error("No window: {}", e.what());
        } else {
            engine::Log::Error(
                "No window: there is no display here (DISPLAY and WAYLAND_DISPLAY "
                "are unset); `cashcrop` without `play` runs the game headless");
        }
        return nullptr;
    }
}

}  // namespace cashcrop
