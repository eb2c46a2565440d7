/*
 * Loads the product's identity from its asset and checks it field by field while copying it into a
 * plain object.
 */
#include "game/framework/scene/GameConfigsSO.h"

#include <fmt/format.h>

#include "game/framework/scene/SettingsAsset.h"

namespace Tavo::Corrin {
namespace {
constexpr size_t kTeamIdLength = 10;
}

std::optional<GameConfigsSO> GameConfigsSO::GetGameConfigsSO() {
    return LoadSettingsAsset<GameConfigsSO>(CONFIGSFILEPATH);
}

GameConfigsSO GameConfigsSO::Parse(const engine::JsonReader& asset) {
    GameConfigsSO configs;
    configs.companyName = asset.String("companyName", configs.companyName);
    configs.teamID = asset.String("teamID");
    // The length is counted in bytes and must match exactly; an empty id is refused too.
    if (configs.teamID.size() != kTeamIdLength) {
        asset.Fail(fmt::format("teamID: expected {} characters, found \"{}\"", kTeamIdLength,
                               configs.teamID));
    }
    configs.productName = asset.String("productName");
    configs.bundleID = asset.String("bundleID");
    configs.version = asset.String("version");
    configs.buildNo = asset.Int("buildNo");
    // The empty default makes a missing icon acceptable, unlike the fields read without a default
    // above.
    configs.icon = asset.String("icon", "");
    return configs;
}

}  // namespace Tavo::Corrin
