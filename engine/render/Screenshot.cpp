/*
 * Saves the frame captured by the current renderer as a PNG, stopping with a logged error at the
 * first step that fails.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <system_error>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

bool SaveScreenshot(const std::filesystem::path& path) {
    const Renderer* renderer = Renderer::Current();
    if (!renderer) {
        Log::Error("No screenshot: there is no window to take it from");
        return false;
    }
    const std::optional<PixelImage> frame = renderer->Capture();
    if (!frame) {
        Log::Error("No screenshot: nothing has been drawn yet");
        return false;
    }
    // A bare name such as "shot.png" has no parent folder to create. The error code is ignored
    // because a missing folder makes the write below fail, and that is reported.
    if (path.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    if (stbi_write_png(path.string().c_str(), frame->width, frame->height, 4, frame->rgba.data(),
                       frame->width * 4) == 0) {
        Log::Error("No screenshot: cannot write '{}'", path.string());
        return false;
    }
    Log::Info("Screenshot saved to '{}'", path.string());
    return true;
}

}  // namespace engine
