/*
 * Puts the ad components on one services object and fills the ad manager from the loaded settings.
 * The search for a living RwManager comes before any object is created, so repeated calls add
 * nothing more while one is found.
 */
#include "game/scenes/AdManagerPrefab.h"

#include "engine/core/World.h"
#include "game/services/RemoteConfigKeys.h"
#include "game/services/RwManager.h"
#include "game/services/publisher/AdSettings.h"
#include "game/services/publisher/VorellUI.h"

namespace Main::Scripts {

RwManager& AddRwManager(engine::SceneObject& services) {
    auto& ads = services.AddComponent<RwManager>();
    if (const auto settings = PexlyGames::Advertisements::AdSettings::Load()) {
        ads.appKey = settings->appKey;
        ads.bannerId = settings->bannerId;
        ads.interId = settings->interId;
        ads.rewardedId = settings->rewardedId;
    }
    return ads;
}

void EnsureAdServices(engine::World& world) {
    if (world.FindObjectOfType<RwManager>()) {
        return;
    }
    engine::SceneObject& services = world.CreateObject("AdServices");
    // Checked apart from the manager, so a client that already lives is not doubled.
    if (!world.FindObjectOfType<VorellSDK::VorellUI>()) {
        services.AddComponent<VorellSDK::VorellUI>().remoteKeys = RemoteConfigKeys();
    }
    AddRwManager(services);
    world.KeepAcrossScenes(services);
}

}  // namespace Main::Scripts
