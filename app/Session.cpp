#include "Session.h"

#include <exception>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/publisher/PublisherServices.h"

namespace cashcrop {

Session::Session(const SessionOptions& options) : options_(options) {
    std::filesystem::create_directories(options.dataDir);
    engine::Log::Init(options.dataDir / "cashcrop.log");
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    engine::Prefs::Open(options.dataDir);
    engine::Random::InitState(options.seed);
    world_ = std::make_unique<engine::World>();
    world_->System<engine::PrefsCommitSystem>();
    Publisher::StartServices(*world_, options.dataDir);
    Main::Scripts::RegisterScenes(*world_);
}

Session::~Session() {
    world_.reset();
    Publisher::StopServices();
    engine::Prefs::Close();
}

bool Session::UseScript(const std::string& path) {
    std::ifstream file(path);
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("{}: not valid JSON", path);
        return false;
    }
    try {
        world_->System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::FromJson(json)));
    } catch (const std::invalid_argument& e) {
        engine::Log::Error("{}: {}", path, e.what());
        return false;
    }
    return true;
}

bool Session::Start() {
    try {
        world_->scenes().LoadSceneNow(options_.firstScene);
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot start with scene '{}': {}", options_.firstScene, e.what());
        return false;
    }
    return true;
}

void Session::RunFrame(engine::Platform& platform) {
    platform.BeginFrame(*world_);
    if (!platform.paused()) {
        world_->Step(platform.FrameDeltaSeconds());
    }
    platform.EndFrame(*world_);
}

}  // namespace cashcrop
