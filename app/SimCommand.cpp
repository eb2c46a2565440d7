#include "SimCommand.h"

#include <chrono>
#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "DataDir.h"
#include "PrefsCommand.h"
#include "PublisherOptions.h"
#include "Session.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/scenes/RunSummary.h"

namespace cashcrop {

void AddSimCommand(CLI::App& app, SimOptions& options, int& exitCode) {
    CLI::App* sim = app.add_subcommand("sim", "Run the game headless and print a JSON summary");
    sim->add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    sim->add_option("--seconds", options.seconds, "Simulated seconds to run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    sim->add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    sim->add_option("--data-dir", options.dataDir, "Folder of the saved state and the log");
    sim->add_option("--script", options.script, "JSON file of timed inputs to play")
        ->check(CLI::ExistingFile);
    sim->add_flag("--dump-prefs", options.dumpPrefs, "Print every stored key at the end");
    AddPublisherOptions(*sim);
    sim->callback([&options, &exitCode] { exitCode = RunSim(options); });
}

int RunSim(const SimOptions& options) {
    SessionOptions sessionOptions;
    sessionOptions.dataDir = ResolveDataDir(options.dataDir);
    sessionOptions.firstScene = options.scene;
    sessionOptions.seed = options.seed;
    Session session(sessionOptions);
    if (!options.script.empty() && !session.UseScript(options.script)) {
        return 2;
    }
    if (!session.Start()) {
        return 1;
    }
    engine::HeadlessPlatform platform;
    const auto frames = static_cast<int64_t>(std::llround(options.seconds / (1.0 / 60.0)));
    const auto wallStart = std::chrono::steady_clock::now();
    int64_t frame = 0;
    for (; frame < frames && !platform.quitRequested() && !session.world().quitRequested();
         ++frame) {
        session.RunFrame(platform);
    }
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
    if (options.dumpPrefs) {
        summary["prefs"] = PrefsAsJson();
    }
    std::cout << summary.dump(2) << '\n';
    return 0;
}

}  // namespace cashcrop
