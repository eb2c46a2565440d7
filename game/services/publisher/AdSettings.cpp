/*
 * Turns the ad settings asset into checked values: Load hands the asset's name to the shared
 * loader, and Parse reads each field and tests its form before returning. The checks cover length
 * and character set only, so a well-formed but wrong id passes.
 */
#include "game/services/publisher/AdSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/JsonReader.h"
#include "game/framework/scene/SettingsAsset.h"

namespace PexlyGames::Advertisements {
namespace {

// The error texts below spell out both lengths, so change them together.
constexpr size_t kAppKeyLength = 86;
constexpr size_t kAdUnitLength = 16;

bool IsAppKey(const std::string& text) {
    // The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte can
    // be.
    return text.size() == kAppKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

bool IsAdUnit(const std::string& text) {
    return text.size() == kAdUnitLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

// An empty list or one of two ids is reported on the field itself, a malformed id on its own
// entry.
std::vector<std::string> AdUnits(const engine::JsonReader& json, std::string_view name) {
    const std::vector<engine::JsonReader> entries = json.Array(name);
    if (entries.size() != 1) {
        json.Member(name).Fail("must hold exactly one ad unit id");
    }
    std::vector<std::string> units;
    for (const engine::JsonReader& entry : entries) {
        units.push_back(entry.AsString());
        if (!IsAdUnit(units.back())) {
            entry.Fail("must be 16 lower-case hexadecimal digits");
        }
    }
    return units;
}

}  // namespace

AdSettings AdSettings::Parse(const engine::JsonReader& json) {
    AdSettings settings;
    settings.appKey = json.String("appKey");
    if (!IsAppKey(settings.appKey)) {
        json.Member("appKey").Fail("must be 86 letters, digits, '_' or '-'");
    }
    settings.bannerId = AdUnits(json, "bannerId");
    settings.interId = AdUnits(json, "interId");
    settings.rewardedId = AdUnits(json, "rewardedId");
    return settings;
}

std::optional<AdSettings> AdSettings::Load() {
    return Tavo::Corrin::LoadSettingsAsset<AdSettings>("AdSettings");
}

}  // namespace PexlyGames::Advertisements
