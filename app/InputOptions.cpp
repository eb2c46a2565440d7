/*
 * Declares the options that choose a run's input and later turns the parsed values into an input
 * source. The autoplayer or replay is installed first, and a recorder may then be put around
 * whatever source is in place.
 */
#include "InputOptions.h"

#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "Session.h"
#include "StartupError.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoplayInput.h"

namespace cashcrop {

void AddInputOptions(CLI::App& command, InputOptions& options, bool withRecord) {
    // Null when the command has no --script. A command that has one must add it before this call,
    // or the exclusions below are not set up.
    CLI::Option* script = command.get_option_no_throw("--script");
    CLI::Option* autoplay = command.add_flag(
        "--autoplay", options.autoplay,
        "Play the level by itself through the joystick and buttons until it is complete");
    CLI::Option* replay =
        command.add_option("--replay", options.replay, "Play back input recorded with --record")
            ->check(CLI::ExistingFile);
    autoplay->excludes(replay);
    command
        .add_option("--levels", options.levels,
                    "With --autoplay or --replay: the levels to complete, each continuing to "
                    "the next, before the run ends")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    if (script) {
        script->excludes(autoplay)->excludes(replay);
    }
    if (withRecord) {
        command.add_option("--record", options.record,
                           "Write the input applied each frame to FILE (JSON lines)");
    }
}

void UseInputOptions(Session& session, const InputOptions& options) {
    engine::World& world = session.world();
    auto& input = world.System<engine::InputSystem>();
    try {
        // With neither option the source already on the input system stays, such as one installed
        // by a script.
        if (options.autoplay) {
            input.SetSource(std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(world));
        } else if (!options.replay.empty()) {
            input.SetSource(std::make_unique<engine::ReplayInput>(
                engine::ReplayInput::FromFile(options.replay)));
        }
    } catch (const std::invalid_argument& e) {
        throw StartupError(e.what());
    }
    // Recording comes last because it takes over the current source and wraps it; a source set
    // afterwards would replace the recorder.
    if (options.record.empty()) {
        return;
    }
    try {
        // Without a source the recording is of a run without input, which replays as such.
        auto played = input.source() ? input.TakeSource() : nullptr;
        input.SetSource(
            std::make_unique<engine::RecordingInput>(std::move(played), options.record));
    } catch (const std::runtime_error& e) {
        throw StartupError(e.what());
    }
}

}  // namespace cashcrop
