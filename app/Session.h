#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "DataDirLock.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace cashcrop {

struct SessionOptions {
    std::filesystem::path dataDir;
    std::string firstScene = "Boot";
    uint64_t seed = 1;
};

// One run of the game: the data folder held for the run, the log, the saved state, the
// assets, a world with every scene registered, and the frame loop on a platform.
class Session {
public:
    // Throws DataDirError when the data folder cannot be used.
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[nodiscard]] engine::World& world() { return *world_; }
    // Plays the JSON input script at `path` instead of the platform's input; false (with the
    // reason logged) when it cannot be read.
    bool UseScript(const std::string& path);
    // Loads the first scene; false (with the reason logged) when it cannot be built.
    bool Start();
    // One frame: the platform's events, a step of the world unless the platform is paused,
    // and the frame shown.
    void RunFrame(engine::Platform& platform);

private:
    SessionOptions options_;
    DataDirLock dataDirLock_;  // released after the saved state is closed
    std::unique_ptr<engine::World> world_;
};

}  // namespace cashcrop
