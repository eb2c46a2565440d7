/*
 * Runs one scene in a window for a set number of frames and saves the last picture. RunScreenshot
 * prepares the video driver, a scratch folder and an empty slot for the window; Shoot then builds
 * the session, opens the window into that slot, steps the frames and saves. A startup error or
 * failed scene load is drawn and saved in place of the scene, as long as a window can be opened.
 */
#include "ScreenshotCommand.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "CommandLine.h"
#include "DataDir.h"
#include "ErrorWindow.h"
#include "ExitCode.h"
#include "ModelGallery.h"
#include "RunFrames.h"
#include "Session.h"
#include "StartupError.h"
#include "Window.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Screenshot.h"
#include "game/services/publisher/AdOverlay.h"

namespace cashcrop {

// The callback runs at parsing, after this function has returned, and holds both options and
// exitCode by reference, so they must outlive the parse.
void AddScreenshotCommand(CLI::App& app, ScreenshotOptions& options, int& exitCode) {
    CLI::App* shot =
        app.add_subcommand("screenshot", "Run a scene in a window and save what it shows as PNG");
    shot->add_option("--scene", options.scene, "Scene to run (Boot, GameScene1, ModelGallery...)")
        ->required();
    shot->add_option("--seconds", options.seconds,
                     "Seconds to run before the picture, 1/60 s a frame")
        ->check(RunSeconds())
        ->capture_default_str();
    shot->add_option("--seed", options.seed, "Seed of the random source")
        ->check(SeedNumber())
        ->capture_default_str();
    shot->add_option("--script", options.script, "JSON file of timed inputs to play")
        ->check(CLI::ExistingFile);
    shot->add_option("--data-dir", options.dataDir,
                     "Saved state to start from (default: a fresh one, deleted afterwards)");
    shot->add_option("--config-dir", options.configDir,
                     "Folder of the settings file to start from (default: none, the defaults)");
    shot->add_option("--width", options.width, "Window width in pixels")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    shot->add_option("--height", options.height, "Window height in pixels")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    shot->add_option("--out", options.out, "PNG file to write")->required();
    AddInputOptions(*shot, options.input, false);
    shot->callback([&options, &exitCode] { exitCode = RunScreenshot(options); });
}

namespace {

// A saved-state folder of its own for one run, removed when the run ends.
class ScratchDataDir {
public:
    // The process id keeps runs at the same time apart. A folder left under the same id by an
    // earlier process is deleted first, so the state starts out fresh.
    ScratchDataDir()
        : path_(std::filesystem::temp_directory_path() /
                ("cashcrop-screenshot-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
    }
    // The error_code overload is used because an exception must not leave a destructor; a folder
    // that cannot be removed just stays.
    ~ScratchDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, perhaps while the other still needs it.
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Shared by the normal and the error path, so both pictures ask for the same size. The frame
// length is the one `sim` steps by.
engine::SdlPlatformOptions WindowOf(const ScreenshotOptions& options) {
    engine::SdlPlatformOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.resizable = false;
    windowOptions.vsync = false;
    windowOptions.fixedFrameSeconds = kFrameSeconds;
    windowOptions.sound = false;
    return windowOptions;
}

// The picture of a run that could not start or go on is the error screen it shows.
void PictureOfError(engine::SdlPlatform& platform, const std::string& message,
                    const std::string& out) {
    // From 2, the callback answers false, false, then true, so the error screen ends without
    // waiting for a player.
    int frames = 2;
    ShowErrorInWindow(platform, message, [&frames] { return frames-- <= 0; });
    (void)engine::SaveScreenshot(out);
}

// The window goes into the caller's slot, not a local, so it survives an exception and can still
// show the error. The session is local and is gone before the caller's catch runs.
int Shoot(const ScreenshotOptions& options, const ScratchDataDir& scratch,
          std::unique_ptr<engine::SdlPlatform>& platform) {
    SessionOptions sessionOptions;
    sessionOptions.dataDir =
        options.dataDir.empty() ? scratch.path() : ResolveDataDir(options.dataDir);
    sessionOptions.configDir = options.configDir;
    sessionOptions.firstScene = options.scene;
    sessionOptions.seed = options.seed;
    Session session(sessionOptions);
    // Start refuses a scene name that is not registered, so the gallery has to be added before it.
    RegisterModelGallery(session.world());
    if (!options.script.empty()) {
        session.UseScript(options.script);
    }
    UseInputOptions(session, options.input);
    // Opened only after the session and its inputs are set up; an error up to here leaves the slot
    // null for RunScreenshot to fill.
    platform = OpenWindow(WindowOf(options));
    if (!platform) {
        return kNoWindowExitCode;
    }
    session.Start();
    // The shot shows what the window shows, ads included.
    PexlyGames::Advertisements::AdOverlay::Build(session.world());
    // At least one frame, so there is a picture even for --seconds 0.
    const auto frames = std::max<int64_t>(1, FramesOf(options.seconds));
    // 3 seconds make 180 frames; 0.005 seconds round to 0 and are raised to 1. A failed load or a
    // quit ends the loop early, and a quit still gets its picture.
    for (int64_t frame = 0;
         frame < frames && !session.failure() && !session.world().quitRequested(); ++frame) {
        session.RunFrame(*platform);
    }
    // A scene that fails to load is recorded by the session, not thrown, so it is handled here and
    // not in RunScreenshot's catch.
    if (session.failure()) {
        PictureOfError(*platform, *session.failure(), options.out);
        return kExitCannotStart;
    }
    return engine::SaveScreenshot(options.out) ? kExitOk : kExitCannotStart;
}

}  // namespace

int RunScreenshot(const ScreenshotOptions& options) {
    // Has to come before any window is opened, since SDL picks its video driver when video starts.
    UseOffscreenVideoWithoutDisplay();
    // Declared before the window and outside Shoot, so the folder is deleted last, after the
    // session has closed its saved state in it.
    const ScratchDataDir scratch;
    std::unique_ptr<engine::SdlPlatform> platform;
    try {
        return Shoot(options, scratch, platform);
    } catch (const StartupError& error) {
        // Logged before a window is tried, so the reason is on record even when no picture can be
        // made.
        const int exitCode = ReportStartupError(error);
        if (!platform) {
            platform = OpenWindow(WindowOf(options));
        }
        if (platform) {
            PictureOfError(*platform, error.what(), options.out);
        }
        return exitCode;
    }
}

}  // namespace cashcrop
