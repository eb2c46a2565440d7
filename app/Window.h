#pragma once

#include <memory>

#include "ExitCode.h"

namespace engine {
class SdlPlatform;
struct SdlPlatformOptions;
}  // namespace engine

namespace cashcrop {

// True when a desktop session can show a window: an X or Wayland display is set.
[[nodiscard]] bool DisplayAvailable();
// Without any display, draws into off-screen EGL surfaces instead (SDL's offscreen driver),
// so pictures can be taken on a machine without X. A video driver chosen by the user stays.
void UseOffscreenVideoWithoutDisplay();
// The game's window, or null (with the reason logged) when none can be made here.
[[nodiscard]] std::unique_ptr<engine::SdlPlatform> OpenWindow(
    const engine::SdlPlatformOptions& options);

}  // namespace cashcrop
