#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonReader;
}

namespace PexlyGames::Advertisements {

// The ad configuration of a build: the mediation SDK key (86 letters, digits, '_' or '-')
// and one ad unit id per format (16 lower-case hexadecimal digits). Packaged as the settings
// asset "AdSettings". Secrets of the build: an error names the field and the form it must
// have, never the value.
struct AdSettings {
    std::string appKey;
    std::vector<std::string> bannerId;
    std::vector<std::string> interId;
    std::vector<std::string> rewardedId;

    // None (after an error line) when the asset is missing or a value has the wrong form.
    [[nodiscard]] static std::optional<AdSettings> Load();
    [[nodiscard]] static AdSettings Parse(const engine::JsonReader& json);
};

}  // namespace PexlyGames::Advertisements
