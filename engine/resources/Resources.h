#pragma once

#include <filesystem>
#include <optional>
#include <string>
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
    // The text of an asset; none when the file does not exist, AssetError when it cannot be read.
    [[nodiscard]] static std::optional<std::string> LoadText(
        const std::filesystem::path& relativePath);

    // The whole of a file; one that cannot be read throws AssetError naming it.
    [[nodiscard]] static std::string ReadText(const std::filesystem::path& path);
    // Values nest at most this deep in any JSON file the program reads.
    static constexpr int kMaxJsonDepth = 32;
    // Parses the text of a JSON file; a syntax error, a number out of range or nesting deeper
    // than kMaxJsonDepth throws AssetError naming `file` and where in it.
    [[nodiscard]] static nlohmann::json ParseJson(const std::string& file, std::string_view text);
};

}  // namespace engine
