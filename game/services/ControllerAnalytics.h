#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace PexlyGames::Advertisements {
struct AdInfo;
}

namespace Main::Scripts {

// Starts the mobile analytics service and reports every paid ad impression to it, as
// "ad_impression" and then "custom_ad_impression" with the same parameters. One copy lives
// and survives scene loads; a second one destroys itself.
class ControllerAnalytics : public engine::Component {
public:
    // The ad-mediation platform in use, as the impression events name it.
    static constexpr std::string_view kAdPlatform = "local_sim";

    static inline ControllerAnalytics* Instance = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void LogImpression(const PexlyGames::Advertisements::AdInfo& ad,
                              std::string_view adFormat);

    std::array<engine::Subscription, 3> revenuePaid_;
};

}  // namespace Main::Scripts
