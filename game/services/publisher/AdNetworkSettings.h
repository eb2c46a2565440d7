#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonReader;
}

namespace PexlyGames::Advertisements {

// The outcome of a shown rewarded video.
enum class PXRewardedAdResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

// How the local simulated ad network behaves: whether ads fill, what a rewarded video ends
// in, how long full-screen ads last and what each impression pays. Packaged as the settings
// asset "AdNetwork"; "noAds": true is the player's choice of a game without ads (nothing
// ever fills). The headless policy (`--ads finish|skip|fail|none`) overrides both.
struct AdNetworkSettings {
    enum class Fill { Available, None, AfterSeconds };

    Fill fill = Fill::Available;
    double fillAfterSeconds = 0.0;
    PXRewardedAdResult rewardedOutcome = PXRewardedAdResult::Finished;
    double initSeconds = 0.5;
    double rewardedSeconds = 5.0;
    double interstitialSeconds = 3.0;
    std::string networkName = "Meadowlark Exchange";
    double rewardedRevenue = 0.012;
    double interstitialRevenue = 0.006;
    double bannerRevenue = 0.0004;

    static constexpr std::string_view kPolicies[] = {"finish", "skip", "fail", "none"};
    // The command line's policy; empty: the settings decide.
    static inline std::string policy;

    // The asset (defaults where absent or unusable) with the policy applied.
    [[nodiscard]] static AdNetworkSettings Load();
    [[nodiscard]] static AdNetworkSettings Parse(const engine::JsonReader& json);
    // False for a name that is not one of kPolicies.
    bool ApplyPolicy(std::string_view name);
};

}  // namespace PexlyGames::Advertisements
