#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/resources/AssetError.h"

namespace engine {
namespace {

constexpr const char* kRootVariable = "CASHCROP_ASSETS";

std::filesystem::path& ProgramRoot() {
    static std::filesystem::path root = "assets";
    return root;
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, column 14:
// syntax error ..."; the part from "line" on is what a content author needs.
std::string DescribeParseError(const nlohmann::json::parse_error& error) {
    const std::string_view text = error.what();
    constexpr std::string_view kMarker = "parse error at ";
    const size_t at = text.find(kMarker);
    if (at == std::string_view::npos) {
        return fmt::format("byte {}: {}", error.byte, text);
    }
    return std::string(text.substr(at + kMarker.size()));
}

}  // namespace

void Resources::SetRoot(std::filesystem::path assetsDir) {
    ProgramRoot() = std::move(assetsDir);
}

std::filesystem::path Resources::Root() {
    const char* fromEnvironment = std::getenv(kRootVariable);
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return ProgramRoot();
}

std::filesystem::path Resources::PathOf(const std::filesystem::path& relativePath) {
    const std::filesystem::path normal = relativePath.lexically_normal();
    if (relativePath.has_root_path() || (!normal.empty() && *normal.begin() == "..")) {
        throw AssetError(fmt::format("{}: an asset path must stay inside the assets folder {}",
                                     relativePath.string(), Root().string()));
    }
    return Root() / normal;
}

std::optional<nlohmann::json> Resources::LoadSettings(std::string_view name) {
    return LoadJson(std::filesystem::path("settings") / (std::string(name) + ".json"));
}

std::optional<nlohmann::json> Resources::LoadJson(const std::filesystem::path& relativePath) {
    const std::filesystem::path path = PathOf(relativePath);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        throw AssetError(fmt::format("{}: not a readable file", path.string()));
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text;
    if (in) {
        text.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
    }
    if (!in) {
        throw AssetError(fmt::format("{}: cannot be read", path.string()));
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& parseError) {
        throw AssetError(fmt::format("{}: {}", path.string(), DescribeParseError(parseError)));
    }
}

}  // namespace engine
