/*
 * Ties scene names to the functions that build them. Each registration hands the world's scene
 * list a lambda that does the building when it is called, so registering a scene does not build
 * it. The names of the loading, splash, level list and adventure scenes come from the selected
 * load settings, while the boot and test scenes have fixed names. Checking the settings assets is
 * a separate entry point that registers nothing.
 */
#include "game/scenes/SceneCatalog.h"

#include "engine/core/World.h"
#include "game/framework/scene/GameConfigsSO.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/scene/GameSettings.h"
#include "game/framework/scene/SettingsAsset.h"
#include "game/scenes/AdManagerPrefab.h"
#include "game/scenes/AdventureScene.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MovementTestScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StressScene.h"
#include "game/scenes/level/LevelScene.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ControllerAnalytics.h"
#include "game/services/CreativePanel.h"
#include "game/services/RemoteConfigKeys.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/UserJourneyReporter.h"
#include "game/services/publisher/VorellUI.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts {
namespace {

void BuildBoot(engine::World& world) {
    engine::SceneObject& services = world.CreateObject("GameManager");
    services.AddComponent<Tavo::Corrin::SceneManagement::GameManager>();
    services.AddComponent<Tavo::Corrin::Haptic::HapticManager>();
    // Subscribed before the client's start screen announces the remote values.
    services.AddComponent<RemoteConfigManager>();
    // The keys are assigned in the same statement that adds the client, so they are in place
    // before BuildBoot returns.
    services.AddComponent<VorellSDK::VorellUI>().remoteKeys = RemoteConfigKeys();
    AddRwManager(services);
    // The boot wait runs behind the splash screen; the journeys count across levels.
    services.AddComponent<Tavo::Corrin::Analytics::AnalyticsManager>();
    services.AddComponent<UserJourneyReporter>();
    world.CreateObject("MobileAnalytics").AddComponent<ControllerAnalytics>();
    Tavo::Corrin::CreativeBuild::BuildCreativePanel(world);
    // Built directly into the boot scene, not loaded by its registered name, so it does not depend
    // on the load settings.
    BuildSplashScreen(world);
}

// The splash and loading scenes under the names the scene lists give them.
void RegisterLoadingScenes(engine::World& world) {
    const auto lists = Tavo::Corrin::GameSettings::SelectedSceneLoadSettings();
    // Without selected settings there are no names to register under. The function then adds
    // nothing, and RegisterScenes carries on with the other scenes.
    if (!lists) {
        return;
    }
    // The lambda captures only the world, by reference. The settings are used just for the name,
    // so the local may go out of scope.
    world.scenes().Register(lists->splashScene.Name(),
                            [&world](engine::Scene&) { BuildSplashScene(world); });
    world.scenes().Register(lists->loadingScene.Name(),
                            [&world](engine::Scene&) { BuildLoadingScene(world); });
}

// The level list and the adventure screen (the first of the other scenes).
void RegisterScreenScenes(engine::World& world) {
    const auto lists = Tavo::Corrin::GameSettings::SelectedSceneLoadSettings();
    if (!lists) {
        return;
    }
    world.scenes().Register(lists->levelSelectScene.Name(),
                            [&world](engine::Scene&) { BuildLevelSelectScene(world); });
    // front() on an empty list is undefined, hence the check. Later entries of the list are not
    // registered here.
    if (!lists->otherScenes.empty()) {
        world.scenes().Register(lists->otherScenes.front().Name(),
                                [&world](engine::Scene&) { BuildAdventureScene(world); });
    }
}

}  // namespace

// The results are discarded on purpose: reading is what raises the error. GameSettings is read
// first, so its problem is the one reported when both assets are broken.
void CheckSettingsAssets() {
    using Tavo::Corrin::ReadSettingsAsset;
    (void)ReadSettingsAsset<Tavo::Corrin::GameSettingsSO>(
        Tavo::Corrin::GameSettings::SETTINGSFILEPATH);
    (void)ReadSettingsAsset<Tavo::Corrin::GameConfigsSO>(
        Tavo::Corrin::GameConfigsSO::CONFIGSFILEPATH);
}

void RegisterScenes(engine::World& world) {
    world.scenes().Register("Boot", [&world](engine::Scene&) { BuildBoot(world); });
    RegisterLoadingScenes(world);
    RegisterScreenScenes(world);
    RegisterLevelScenes(world);
    world.scenes().Register("MovementTest",
                            [&world](engine::Scene&) { BuildMovementTestScene(world); });
    world.scenes().Register("StressScene", [&world](engine::Scene&) { BuildStressScene(world); });
}

}  // namespace Main::Scripts
