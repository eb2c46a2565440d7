#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "DataDirLock.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/platform/Platform.h"

namespace cashcrop {

struct SessionOptions {
    std::filesystem::path dataDir;
    // The folder of the player's settings file; empty: the defaults, and nothing is written.
    std::filesystem::path configDir;
    std::string firstScene = "Boot";
    uint64_t seed = 1;
};

// One run of the game: the data folder held for the run, the log, the saved state, the
// assets, a world with every scene registered, and the frame loop on a platform.
class Session {
public:
    // Checks the settings assets before the scenes are registered from them. What stops the
    // start throws StartupError (DataDirError when the data folder cannot be used).
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[nodiscard]] engine::World& world() { return *world_; }
    // Plays the JSON input script at `path` instead of the platform's input.
    void UseScript(const std::string& path);
    // Loads the first scene. A scene that does not exist is a StartupError; one that cannot be
    // built is a failure().
    void Start();
    // One frame: the platform's events, a step of the world (a paused one only takes input
    // and draws), and the frame shown.
    void RunFrame(engine::Platform& platform);

    // The first scene load that failed, at the start or later (the boot scene loading the
    // stored level, say): the game cannot go on. The scene manager has logged it.
    [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }

private:
    SessionOptions options_;
    DataDirLock dataDirLock_;  // released after the saved state is closed
    std::unique_ptr<engine::World> world_;
    std::optional<std::string> failure_;
    engine::Subscription loadFailed_;
};

}  // namespace cashcrop
