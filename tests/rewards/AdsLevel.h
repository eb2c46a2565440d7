#pragma once

#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/services/RwManager.h"
#include "level/LevelRun.h"

namespace test {

// The built level, started, with the ad manager the boot scene makes. No video plays by
// itself: a test finishes one by raising the manager's result event.
class AdsLevel {
public:
    explicit AdsLevel(const std::filesystem::path& dir = {}) : run(dir) {
        engine::SceneObject& services = run.world().CreateObject("RwManager");
        ads = &services.AddComponent<Main::Scripts::RwManager>();
        run.world().KeepAcrossScenes(services);
        run.Load();
        run.Tap();
    }

    void Finish(const std::string& reward) const {
        ads->OnRewardedAdResultCallback.Raise(Main::Scripts::RwManager::RwCallback::Finished,
                                              reward);
    }

    LevelRun run;
    Main::Scripts::RwManager* ads = nullptr;
};

}  // namespace test
