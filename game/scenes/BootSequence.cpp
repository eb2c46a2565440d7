/*
 * Starts a routine that waits, then looks up the scene loader and hands over to it. Without a
 * loader it logs an error and ends, leaving the boot scene open.
 */
#include "game/scenes/BootSequence.h"

#include "engine/log/Log.h"
#include "game/framework/scene/GameManager.h"

namespace Main::Scripts {

using Tavo::Corrin::SceneManagement::GameManager;

void BootSequence::OnStart() {
    StartRoutine(Run());
}

engine::Routine BootSequence::Run() {
    co_await engine::WaitSeconds(minimumSeconds);
    GameManager* loader = GameManager::Instance();
    if (!loader) {
        engine::Log::Error("Boot: no scene loader in the boot scene; staying here");
        co_return;
    }
    loader->LoadCurrentLevelScene(false);
}

}  // namespace Main::Scripts
