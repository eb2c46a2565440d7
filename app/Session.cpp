/*
 * Sets up one run of the game and steps it frame by frame. The constructor takes the data folder,
 * opens the log and the preferences, and builds a world with its services and scenes. A caller may
 * then set a script, calls Start, and calls RunFrame while failure() is empty. Problems found
 * before a scene loads are thrown as StartupError; a failed load is kept in failure_.
 */
#include "Session.h"

#include <exception>

#include <fmt/format.h>

#include "StartupError.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/AssetError.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/publisher/PublisherServices.h"
#include "game/ui/SavingOffNotice.h"

namespace cashcrop {

// The lock is a member, so it is held before the body touches the log or the preferences in that
// folder.
Session::Session(const SessionOptions& options) : options_(options), dataDirLock_(options.dataDir) {
    engine::Log::Init(options.dataDir / "cashcrop.log");
    // Asset errors are rethrown as StartupError, the type the commands catch.
    try {
        Main::Scripts::CheckSettingsAssets();
    } catch (const engine::AssetError& error) {
        throw StartupError(error.what());
    }
    // A false result does not stop the run: it goes on, and the notice is shown once the scenes
    // are registered.
    const bool saving = engine::Prefs::Open(options.dataDir);
    engine::Random::InitState(options.seed);
    world_ = std::make_unique<engine::World>();
    world_->System<engine::PrefsCommitSystem>();
    Publisher::StartServices(*world_, options.dataDir);
    Main::Scripts::RegisterScenes(*world_);
    loadFailed_ = world_->scenes().sceneLoadFailed.Subscribe(
        [this](const std::string& scene, const std::string& error) {
            // The first failure is kept; a later one does not overwrite it.
            if (!failure_) {
                failure_ = fmt::format("Cannot load scene '{}': {}", scene, error);
            }
        });
    if (!saving) {
        Main::Scripts::ShowSavingOffNotice(*world_);
    }
}

Session::~Session() {
    // Undoes the constructor in reverse: the world, then the services, then the preferences. The
    // folder lock follows when the members are destroyed.
    world_.reset();
    Publisher::StopServices();
    engine::Prefs::Close();
}

void Session::UseScript(const std::string& path) {
    try {
        world_->System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::FromFile(path)));
    } catch (const engine::AssetError& error) {
        throw StartupError(error.what());
    }
}

void Session::Start() {
    const std::string& scene = options_.firstScene;
    // Checked before loading, so a mistyped name gets a message that lists the valid ones.
    if (!world_->scenes().IsRegistered(scene)) {
        throw StartupError(fmt::format("no scene named '{}'; the scenes are {}", scene,
                                       fmt::join(world_->scenes().RegisteredNames(), ", ")));
    }
    // The boot scene applies the remote values itself; a run that starts elsewhere gets them
    // before its first scene as well.
    if (scene != "Boot") {
        Main::Scripts::RemoteConfigManager::LoadAndApply();
    }
    try {
        world_->scenes().LoadSceneNow(scene);
    } catch (const std::exception&) {
        // The scene manager has logged why, and failure() holds it.
    }
}

void Session::RunFrame(engine::Platform& platform) {
    platform.BeginFrame(*world_);
    // A paused platform skips the step, so the world's time stands still, but the frame is still
    // begun and ended.
    if (!platform.paused()) {
        world_->Step(platform.FrameDeltaSeconds());
    }
    platform.EndFrame(*world_);
}

}  // namespace cashcrop
