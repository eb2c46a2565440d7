/*
 * Turns paid-ad callbacks from the ad mediation into impression events for the mobile analytics
 * service. The first component to be created claims the shared Instance, starts the service and
 * subscribes to the three ad kinds; each payment then goes to one static function that logs it. A
 * later copy leaves before any of that.
 */
#include "game/services/ControllerAnalytics.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/publisher/AdMediation.h"
#include "game/services/publisher/MobileAnalytics.h"

namespace Main::Scripts {

using PexlyGames::Advertisements::AdInfo;
using PexlyGames::Advertisements::AdMediation;
using Publisher::MobileAnalytics;

void ControllerAnalytics::OnCreate() {
    // Returning ahead of the subscriptions matters: a second set of handlers would log each
    // impression twice over.
    if (Instance) {
        sceneObject().SetActive(false);
        engine::Destroy(sceneObject());
        return;
    }
    Instance = this;
    sceneObject().world().KeepAcrossScenes(sceneObject());
    MobileAnalytics::CheckAndFixDependencies([](int status) {
        // Collection goes on either way: impressions are still logged to the service.
        MobileAnalytics::SetAnalyticsCollectionEnabled(true);
        if (status != 0) {
            engine::Log::Error("Could not resolve all mobile analytics dependencies: {}", status);
        }
    });
    // The handlers capture nothing and differ only in the format text, which is how the logged
    // events tell the three ad kinds apart.
    revenuePaid_ = {
        AdMediation::OnInterstitialAdRevenuePaidEvent.Subscribe(
            [](const AdInfo& ad) { LogImpression(ad, "Fullscreen"); }),
        AdMediation::OnRewardedAdRevenuePaidEvent.Subscribe(
            [](const AdInfo& ad) { LogImpression(ad, "Rewarded Video"); }),
        AdMediation::OnBannerAdRevenuePaidEvent.Subscribe(
            [](const AdInfo& ad) { LogImpression(ad, "Banner"); }),
    };
}

void ControllerAnalytics::OnDestroy() {
    // A duplicate gets here too when it is destroyed, and it must not clear the pointer to the
    // copy that stays.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ControllerAnalytics::LogImpression(const AdInfo& ad, std::string_view adFormat) {
    const auto params = VorellSDK::Params::New()
                            .Set("ad_platform", kAdPlatform)
                            .Set("ad_source", ad.networkName)
                            .Set("ad_unit_name", ad.adUnitIdentifier)
                            .Set("ad_format", adFormat)
                            .Set("value", ad.revenue)
                            .Set("currency", "USD");
    MobileAnalytics::LogEvent("ad_impression", params);
    MobileAnalytics::LogEvent("custom_ad_impression", params);
}

}  // namespace Main::Scripts
