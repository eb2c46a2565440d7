/*
 * Plays the game without a window and prints what happened as JSON. The parsed options become a
 * session, an input source and a frame count; the loop then runs frames until that count, a quit,
 * a failed load or the wanted number of levels ends it. The summary is put together from the
 * world, the run report and, on request, the profile and the stored keys, all while the session is
 * still alive.
 */
#include "SimCommand.h"

#include <chrono>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "DataDir.h"
#include "ExitCode.h"
#include "PrefsCommand.h"
#include "PublisherOptions.h"
#include "RunFrames.h"
#include "RunProfile.h"
#include "RunReport.h"
#include "Session.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/scenes/RunProgress.h"
#include "game/scenes/RunSummary.h"

namespace cashcrop {
namespace {

void AddProfileOptions(CLI::App& sim, SimOptions& options) {
    sim.add_flag("--profile", options.profile,
                 "Add the frame cost by phase, heap allocations and commits per frame");
    sim.add_option("--warm-up", options.warmUpSeconds,
                   "Simulated seconds the profile leaves out of its figures")
        ->check(RunSeconds())
        ->capture_default_str();
}

// Uses the same conversion as the run itself, so the warm-up is a count of the same frames: 5
// seconds are 300.
[[nodiscard]] size_t WarmUpFrames(const SimOptions& options) {
    return static_cast<size_t>(FramesOf(options.warmUpSeconds));
}

}  // namespace

void AddSimCommand(CLI::App& app, SimOptions& options, int& exitCode) {
    CLI::App* sim = app.add_subcommand("sim", "Run the game headless and print a JSON summary");
    sim->add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    sim->add_option("--seconds", options.seconds, "Simulated seconds to run")
        ->check(RunSeconds())
        ->capture_default_str();
    sim->add_option("--seed", options.seed, "Seed of the random source")
        ->check(SeedNumber())
        ->capture_default_str();
    sim->add_option("--data-dir", options.dataDir, "Folder of the saved state and the log");
    sim->add_option("--config-dir", options.configDir,
                    "Folder of the settings file (default: the data folder when given, else "
                    "~/.config/cashcrop)");
    sim->add_option("--script", options.script, "JSON file of timed inputs to play")
        ->check(CLI::ExistingFile);
    sim->add_flag("--dump-prefs", options.dumpPrefs, "Print every stored key at the end");
    AddProfileOptions(*sim, options);
    AddInputOptions(*sim, options.input, true);
    AddPublisherOptions(*sim);
    // The callback keeps references to options and exitCode, and the result of the run reaches the
    // caller through exitCode.
    sim->callback([&options, &exitCode] { exitCode = RunSim(options); });
}

int RunSim(const SimOptions& options) {
    SessionOptions sessionOptions;
    sessionOptions.dataDir = ResolveDataDir(options.dataDir);
    // The data folder option is passed too, because the settings folder falls back to it when none
    // is given.
    sessionOptions.configDir = ResolveConfigDir(options.configDir, options.dataDir);
    sessionOptions.firstScene = options.scene;
    sessionOptions.seed = options.seed;
    Session session(sessionOptions);
    if (!options.script.empty()) {
        session.UseScript(options.script);
    }
    UseInputOptions(session, options.input);
    // Fetched before Start, so the watcher is already in the world when the first scene loads.
    const auto& progress = session.world().System<Main::Scripts::RunProgress>();
    session.Start();
    engine::HeadlessPlatform platform(kFrameSeconds);
    const auto frames = FramesOf(options.seconds);
    // Declared after the session, so it is destroyed first and can still detach its profiler from
    // the world. It is filled after Start, which keeps the first scene's loading out of the
    // figures.
    std::optional<RunProfile> profile;
    if (options.profile) {
        profile.emplace(session.world(), static_cast<size_t>(frames));
    }
    // A steady clock does not jump when the system time is changed.
    const auto wallStart = std::chrono::steady_clock::now();
    int64_t frame = 0;
    const size_t levels = options.input.levelsToPlay();
    // 0 levels means no such limit; without that test the run would end at once, as 0 completed is
    // already >= 0.
    const auto levelDone = [&] { return levels > 0 && progress.levelsCompleted() >= levels; };
    // 10 seconds allow 600 frames. The conditions are tested before each frame, so `frame` ends as
    // the number of frames really run, and a load that failed in Start runs none.
    for (; frame < frames && !session.failure() && !platform.quitRequested() &&
           !session.world().quitRequested() && !levelDone();
         ++frame) {
        if (profile) {
            profile->BeginFrame();
        }
        session.RunFrame(platform);
        if (profile) {
            profile->EndFrame();
        }
    }
    // A failed run prints no summary, only the exit code tells of it here; the scene manager has
    // logged the reason.
    if (session.failure()) {
        return kExitCannotStart;
    }
    // Taken before the summary is built, so that work does not count as run time.
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

    engine::World& world = session.world();
    nlohmann::json summary = {
        {"frames", frame},
        {"simulatedSeconds", world.clock().unscaledTime},
        {"gameSeconds", world.clock().time},
        {"wallSeconds", wall.count()},
        {"activeScene", world.scenes().activeScene().name()},
        {"objects", world.objectCount()},
    };
    Main::Scripts::DescribeRun(world, summary);
    AddRunReport(world, summary);
    if (profile) {
        // The warm-up may be longer than the run; Describe cuts it to the frames recorded.
        profile->Describe(summary, WarmUpFrames(options));
    }
    if (options.dumpPrefs) {
        summary["prefs"] = PrefsAsJson();
    }
    std::cout << summary.dump(2) << '\n';
    return kExitOk;
}

}  // namespace cashcrop
