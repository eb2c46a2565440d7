#pragma once

#include <filesystem>

#include "engine/core/WorldSystem.h"
#include "engine/settings/UserSettings.h"

namespace engine {

// The player's settings while the program runs: read from their file once, when the program
// opens it, and written back whole at the end of a frame that changed them. The volumes and
// the haptics switch take effect here; the window applies the rest (full screen,
// multisampling) and reports where it stands.
class SettingsStore final : public WorldSystem {
public:
    // Reads `file` (UserSettingsFile::Load) and applies what it holds.
    void Open(World& world, std::filesystem::path file);
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    [[nodiscard]] const UserSettings& settings() const { return settings_; }
    // Takes effect at once and is written at the end of the frame; the same settings again
    // change nothing.
    void Change(World& world, const UserSettings& settings);
    // Writes what is not written yet (the program quitting).
    void Flush();

    void OnEndOfFrame(World& world) override;

private:
    void Apply(World& world) const;

    std::filesystem::path file_;  // empty: nothing is written (tests that want no file)
    UserSettings settings_;
    bool unsaved_ = false;
};

}  // namespace engine
