#pragma once

#include <filesystem>

namespace engine {

// Writes the last frame the window's renderer drew to a PNG file. False, with the reason
// logged, when there is no renderer, no frame yet, or the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& path);

}  // namespace engine
