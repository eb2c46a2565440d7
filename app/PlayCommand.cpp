#include "PlayCommand.h"

#include <chrono>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "DataDir.h"
#include "ErrorWindow.h"
#include "ExitCode.h"
#include "ModelGallery.h"
#include "PublisherOptions.h"
#include "RunFrames.h"
#include "RunReport.h"
#include "Session.h"
#include "StartupError.h"
#include "Window.h"
#include "WindowLoop.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/settings/SettingsStore.h"
#include "game/services/publisher/AdOverlay.h"

namespace cashcrop {

CLI::App& AddPlayCommand(CLI::App& app, PlayOptions& options) {
    CLI::App* play =
        app.add_subcommand("play", "Play in a window (the default when a display is available)");
    play->add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    play->add_option("--data-dir", options.dataDir, "Folder of the saved state and the log");
    play->add_option("--config-dir", options.configDir,
                     "Folder of the settings file (default: the data folder when given, else "
                     "~/.config/cashcrop)");
    play->add_option("--seed", options.seed,
                     "Seed of the random source (default: new each run; 1 with --script, --replay, "
                     "--autoplay)")
        ->check(SeedNumber());
    play->add_option("--script", options.script,
                     "JSON file of timed inputs to play instead of the mouse and keys")
        ->check(CLI::ExistingFile);
    play->add_option("--seconds", options.seconds,
                     "Quit after this many seconds of game, 1/60 s a frame (0: never)")
        ->check(RunSeconds());
    play->add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    AddInputOptions(*play, options.input, false);
    AddPublisherOptions(*play);
    return *play;
}

namespace {

// What a run that played itself reached, as `sim` reports it, before the quit writes more.
void PrintPlayReport(engine::World& world, int64_t frames) {
    nlohmann::json report = {{"frames", frames}, {"simulatedSeconds", world.clock().unscaledTime}};
    AddRunReport(world, report);
    std::cout << report.dump(2) << '\n';
}

// The input comes from a file or the autoplayer, not from the person at the window: the run
// is the one `sim` plays with the same input.
bool PlaysInput(const PlayOptions& options) {
    return !options.script.empty() || options.input.playsItself();
}

uint64_t SeedOf(const PlayOptions& options) {
    if (options.seed) {
        return *options.seed;
    }
    if (PlaysInput(options)) {
        return 1;  // the seed of `sim` unless told
    }
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// How long the error screen stays when --seconds is given: the real time the run has left.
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

// The next start opens the window where the player left it.
void RememberWindow(engine::World& world, const engine::SdlPlatform& platform) {
    auto& store = world.System<engine::SettingsStore>();
    engine::UserSettings settings = store.settings();
    settings.window = platform.placement();
    store.Change(world, settings);
}

int Play(const PlayOptions& options, const PlayTime& time,
         std::unique_ptr<engine::SdlPlatform>& platform) {
    SessionOptions sessionOptions;
    sessionOptions.dataDir = ResolveDataDir(options.dataDir);
    sessionOptions.configDir = ResolveConfigDir(options.configDir, options.dataDir);
    sessionOptions.firstScene = options.scene;
    sessionOptions.seed = SeedOf(options);
    Session session(sessionOptions);
    RegisterModelGallery(session.world());
    if (!options.script.empty()) {
        session.UseScript(options.script);
    }
    UseInputOptions(session, options.input);
    const engine::UserSettings& settings =
        session.world().System<engine::SettingsStore>().settings();
    engine::SdlPlatformOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen || settings.fullscreen;
    windowOptions.placement = settings.window;
    windowOptions.msaaSamples = settings.msaaSamples;
    // A run played from a file must not stop when the window loses the focus.
    windowOptions.pauseOnFocusLoss = !PlaysInput(options);
    if (PlaysInput(options)) {
        windowOptions.gameScreen = {engine::InputState::kDefaultScreenWidth,
                                    engine::InputState::kDefaultScreenHeight};
    }
    platform = OpenWindow(windowOptions);
    if (!platform) {
        return kNoWindowExitCode;
    }
    engine::Log::Info("Playing from scene '{}' with seed {}", options.scene, sessionOptions.seed);
    if (!DisplayAvailable()) {
        engine::Log::Info(
            "No display here (DISPLAY and WAYLAND_DISPLAY are unset): the window is "
            "off screen, so the game runs headless {}",
            options.seconds > 0.0 ? fmt::format("until {} s of game have run", options.seconds)
                                  : std::string("until it quits (--seconds sets an end)"));
    }
    session.Start();
    engine::World& world = session.world();
    PexlyGames::Advertisements::AdOverlay::Build(world);
    const int64_t frames = RunWindowLoop(
        session, *platform,
        {.frames = FramesOf(options.seconds), .levelsToPlay = options.input.levelsToPlay()});
    if (options.input.playsItself()) {
        PrintPlayReport(world, frames);
    }
    RememberWindow(session.world(), *platform);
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
