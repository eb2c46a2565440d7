/*
 * Builds the settings for how ads fill and how rewarded videos end. Load reads the asset, or takes
 * the defaults, and then lets a named policy override the result. Parse turns the JSON into the
 * same structure and rejects unknown words and negative times.
 */
#include "game/services/publisher/AdNetworkSettings.h"

#include "engine/resources/JsonReader.h"
#include "game/framework/scene/SettingsAsset.h"

namespace PexlyGames::Advertisements {
namespace {

AdNetworkSettings::Fill ParseFill(const engine::JsonReader& json) {
    if (!json.Has("fill")) {
        return AdNetworkSettings::Fill::Available;
    }
    const std::string fill = json.String("fill");
    if (fill == "available") {
        return AdNetworkSettings::Fill::Available;
    }
    if (fill == "none") {
        return AdNetworkSettings::Fill::None;
    }
    if (fill == "after") {
        return AdNetworkSettings::Fill::AfterSeconds;
    }
    // No return follows, so Fail must not come back to this function.
    json.Member("fill").Fail("must be \"available\", \"none\" or \"after\"");
}

PXRewardedAdResult ParseOutcome(const engine::JsonReader& json) {
    const std::string outcome = json.String("rewardedOutcome", "finished");
    if (outcome == "finished") {
        return PXRewardedAdResult::Finished;
    }
    if (outcome == "skipped") {
        return PXRewardedAdResult::Skipped;
    }
    if (outcome == "failed") {
        return PXRewardedAdResult::Failed;
    }
    json.Member("rewardedOutcome").Fail("must be \"finished\", \"skipped\" or \"failed\"");
}

double Seconds(const engine::JsonReader& json, std::string_view name, double fallback) {
    const float seconds = json.Float(name, static_cast<float>(fallback));
    // Checked after the fallback is applied, so a missing key passes with its default.
    if (seconds < 0.0f) {
        json.Member(name).Fail("must not be negative");
    }
    return seconds;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::Parse(const engine::JsonReader& json) {
    AdNetworkSettings settings;
    // noAds wins over fill, which is then not even read, so a wrong word there goes unreported.
    settings.fill = json.Bool("noAds", false) ? Fill::None : ParseFill(json);
    settings.fillAfterSeconds = Seconds(json, "fillAfterSeconds", settings.fillAfterSeconds);
    settings.rewardedOutcome = ParseOutcome(json);
    settings.initSeconds = Seconds(json, "initSeconds", settings.initSeconds);
    settings.rewardedSeconds = Seconds(json, "rewardedSeconds", settings.rewardedSeconds);
    settings.interstitialSeconds =
        Seconds(json, "interstitialSeconds", settings.interstitialSeconds);
    settings.networkName = json.String("networkName", settings.networkName);
    settings.rewardedRevenue = json.Float("rewardedRevenue", 0.012f);
    settings.interstitialRevenue = json.Float("interstitialRevenue", 0.006f);
    settings.bannerRevenue = json.Float("bannerRevenue", 0.0004f);
    return settings;
}

AdNetworkSettings AdNetworkSettings::Load() {
    AdNetworkSettings settings = Tavo::Corrin::LoadSettingsAsset<AdNetworkSettings>("AdNetwork")
                                     .value_or(AdNetworkSettings{});
    // Applied last so that the policy beats the asset; a name ApplyPolicy does not know leaves the
    // settings as loaded.
    if (!policy.empty()) {
        settings.ApplyPolicy(policy);
    }
    return settings;
}

// "none" changes only the fill. "finish", "skip" and "fail" make ads available, even where the
// asset said noAds, and set the outcome: "skip" gives Available with Skipped.
bool AdNetworkSettings::ApplyPolicy(std::string_view name) {
    if (name == "none") {
        fill = Fill::None;
        return true;
    }
    // Held in a local until the name is known to be valid, so returning false leaves both fields
    // untouched.
    PXRewardedAdResult outcome = PXRewardedAdResult::Finished;
    if (name == "skip") {
        outcome = PXRewardedAdResult::Skipped;
    } else if (name == "fail") {
        outcome = PXRewardedAdResult::Failed;
    } else if (name != "finish") {
        return false;
    }
    fill = Fill::Available;
    rewardedOutcome = outcome;
    return true;
}

}  // namespace PexlyGames::Advertisements
