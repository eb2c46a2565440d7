#include "PlayCommand.h"

#include <chrono>

#include <CLI/CLI.hpp>

#include "CommandLine.h"
#include "DataDir.h"
#include "ErrorWindow.h"
#include "ExitCode.h"
#include "ModelGallery.h"
#include "Session.h"
#include "StartupError.h"
#include "Window.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace cashcrop {

CLI::App& AddPlayCommand(CLI::App& app, PlayOptions& options) {
    CLI::App* play =
        app.add_subcommand("play", "Play in a window (the default when a display is available)");
    play->add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    play->add_option("--data-dir", options.dataDir, "Folder of the saved state and the log");
    play->add_option("--seed", options.seed, "Seed of the random source (default: new each run)")
        ->check(SeedNumber());
    play->add_option("--script", options.script,
                     "JSON file of timed inputs to play instead of the mouse and keys")
        ->check(CLI::ExistingFile);
    play->add_option("--seconds", options.seconds, "Quit after this many seconds (0: never)")
        ->check(RunSeconds());
    play->add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    return *play;
}

namespace {

uint64_t SeedOf(const PlayOptions& options) {
    if (options.seed) {
        return *options.seed;
    }
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The real time a run has left: --seconds counts from the start, error screen included.
class PlayTime {
public:
    explicit PlayTime(double seconds) : seconds_(seconds) {}
    [[nodiscard]] bool over() const {
        const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start_;
        return seconds_ > 0.0 && played.count() >= seconds_;
    }

private:
    double seconds_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

int Play(const PlayOptions& options, const PlayTime& time,
         std::unique_ptr<engine::SdlPlatform>& platform) {
    SessionOptions sessionOptions;
    sessionOptions.dataDir = ResolveDataDir(options.dataDir);
    sessionOptions.firstScene = options.scene;
    sessionOptions.seed = SeedOf(options);
    Session session(sessionOptions);
    RegisterModelGallery(session.world());
    if (!options.script.empty()) {
        session.UseScript(options.script);
    }
    engine::SdlPlatformOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    platform = OpenWindow(windowOptions);
    if (!platform) {
        return kNoWindowExitCode;
    }
    engine::Log::Info("Playing from scene '{}' with seed {}", options.scene, sessionOptions.seed);
    session.Start();
    engine::World& world = session.world();
    while (!session.failure() && !platform->quitRequested() && !world.quitRequested() &&
           !time.over()) {
        session.RunFrame(*platform);
    }
    // Closing the window is the application quitting: components hear it before the last
    // changes of the saved state are written.
    world.Quit();
    if (const std::optional<std::string>& failure = session.failure()) {
        ShowErrorInWindow(*platform, *failure, [&time] { return time.over(); });
        return kExitCannotStart;
    }
    return kExitOk;
}

}  // namespace

int RunPlay(const PlayOptions& options) {
    const PlayTime time(options.seconds);
    std::unique_ptr<engine::SdlPlatform> platform;
    try {
        return Play(options, time, platform);
    } catch (const StartupError& error) {
        const int exitCode = ReportStartupError(error);
        // What went wrong before the window opened is shown in one all the same.
        if (!platform) {
            platform = OpenWindow({});
        }
        if (platform) {
            ShowErrorInWindow(*platform, error.what(), [&time] { return time.over(); });
        }
        return exitCode;
    }
}

}  // namespace cashcrop
