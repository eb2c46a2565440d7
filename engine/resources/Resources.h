#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The packaged assets folder: settings assets by name and other JSON files by relative path.
// The root is the one the program sets, unless the environment variable CASHCROP_ASSETS names
// another; with neither it is "assets" in the working directory.
class Resources {
public:
    static void SetRoot(std::filesystem::path assetsDir);
    [[nodiscard]] static std::filesystem::path Root();

    // The full path of an asset. A path that is absolute or climbs out of the root (a name
    // taken from asset data, say) throws AssetError.
    [[nodiscard]] static std::filesystem::path PathOf(const std::filesystem::path& relativePath);

    // "<root>/settings/<name>.json"; none when the asset does not exist.
    [[nodiscard]] static std::optional<nlohmann::json> LoadSettings(std::string_view name);
    // None when the file does not exist; a file that cannot be read or parsed throws AssetError.
    [[nodiscard]] static std::optional<nlohmann::json> LoadJson(
        const std::filesystem::path& relativePath);
};

}  // namespace engine
