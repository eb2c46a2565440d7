#include "PlayCommand.h"

#include <chrono>

#include <CLI/CLI.hpp>

#include "DataDir.h"
#include "ModelGallery.h"
#include "PublisherOptions.h"
#include "Session.h"
#include "Window.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/services/publisher/AdOverlay.h"

namespace cashcrop {

void AddPlayCommand(CLI::App& app, PlayOptions& options, int& exitCode) {
    CLI::App* play =
        app.add_subcommand("play", "Play in a window (the default when a display is available)");
    play->add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    play->add_option("--data-dir", options.dataDir, "Folder of the saved state and the log");
    play->add_option("--seed", options.seed, "Seed of the random source (default: new each run)");
    play->add_option("--script", options.script,
                     "JSON file of timed inputs to play instead of the mouse and keys")
        ->check(CLI::ExistingFile);
    play->add_option("--seconds", options.seconds, "Quit after this many seconds (0: never)")
        ->check(CLI::NonNegativeNumber);
    play->add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    AddPublisherOptions(*play);
    play->callback([&options, &exitCode] { exitCode = RunPlay(options); });
}

namespace {

uint64_t SeedOf(const PlayOptions& options) {
    if (options.seed) {
        return *options.seed;
    }
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int RunPlay(const PlayOptions& options) {
    SessionOptions sessionOptions;
    sessionOptions.dataDir = ResolveDataDir(options.dataDir);
    sessionOptions.firstScene = options.scene;
    sessionOptions.seed = SeedOf(options);
    Session session(sessionOptions);
    RegisterModelGallery(session.world());
    if (!options.script.empty() && !session.UseScript(options.script)) {
        return 2;
    }
    engine::SdlPlatformOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    const auto platform = OpenWindow(windowOptions);
    if (!platform) {
        return kNoWindowExitCode;
    }
    engine::Log::Info("Playing from scene '{}' with seed {}", options.scene, sessionOptions.seed);
    if (!session.Start()) {
        return 1;
    }
    engine::World& world = session.world();
    PexlyGames::Advertisements::AdOverlay::Build(world);
    const auto start = std::chrono::steady_clock::now();
    const auto playedEnough = [&] {
        const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start;
        return options.seconds > 0.0 && played.count() >= options.seconds;
    };
    while (!platform->quitRequested() && !world.quitRequested() && !playedEnough()) {
        session.RunFrame(*platform);
    }
    // Closing the window is the application quitting: components hear it before the last
    // changes of the saved state are written.
    world.Quit();
    return 0;
}

}  // namespace cashcrop
