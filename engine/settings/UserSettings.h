#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Where the window stood and how big it was, in screen coordinates.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The player's own choices for this computer, kept apart from the game's progress: they
// survive a reset of the saved state and are the same for every level.
struct UserSettings {
    // The multisampling levels a player can pick; kAutoSamples leaves it to the renderer.
    static constexpr int kAutoSamples = -1;
    static constexpr int kSampleLevels[] = {kAutoSamples, 0, 2, 4, 8};

    float musicVolume = 1.0f;    // 0..1
    float effectsVolume = 1.0f;  // 0..1
    bool haptics = true;
    int msaaSamples = kAutoSamples;
    bool fullscreen = false;
    std::optional<WindowPlacement> window;  // none until a window has been closed once

    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

// The settings file: JSON, read once at start-up, written whole when something changes.
namespace UserSettingsFile {

// The settings of `file`. A missing file gives the defaults quietly; a file that cannot be read
// or parsed gives the defaults, and an entry of the wrong type or out of range keeps its
// default, each with one warning naming the file and the entry.
[[nodiscard]] UserSettings Load(const std::filesystem::path& file);

// The settings as the file keeps them.
[[nodiscard]] nlohmann::json ToJson(const UserSettings& settings);

// Writes the settings next to `file` and renames them over it, so a crash mid-write leaves the
// old file whole; makes the folder when missing. False (after a warning) when it cannot.
bool Save(const std::filesystem::path& file, const UserSettings& settings);

}  // namespace UserSettingsFile

}  // namespace engine
