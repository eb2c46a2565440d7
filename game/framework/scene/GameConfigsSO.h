#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/resources/JsonReader.h"

namespace Tavo::Corrin {

// The "GameConfigs" asset: the product's identity, shown by the splash screen.
class GameConfigsSO {
public:
    static constexpr const char* CONFIGSFILEPATH = "GameConfigs";

    // None when the asset is missing or unusable (an error line names the file and field).
    [[nodiscard]] static std::optional<GameConfigsSO> GetGameConfigsSO();
    // Every field is required except the company (default below) and the icon; the team id
    // has ten characters.
    [[nodiscard]] static GameConfigsSO Parse(const engine::JsonReader& asset);

    std::string companyName = "Orlen Games";
    std::string teamID;
    std::string productName;
    std::string bundleID;
    std::string version;
    int32_t buildNo = 0;
    // The name of the icon texture in the packaged assets.
    std::string icon;
};

}  // namespace Tavo::Corrin
