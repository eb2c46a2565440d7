/*
 * Turns a relative asset path into text or parsed JSON below one root folder. LoadSettings builds
 * a path for LoadJson, which gets the text from LoadText and passes it to ParseJson; LoadText
 * resolves the path with PathOf and reads it with ReadText. A file that does not exist comes back
 * as an empty optional, while one that exists but cannot be read or parsed throws AssetError.
 * ReadText and ParseJson do not look at the root, so they work for files outside the assets folder
 * too.
 */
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

// Built on first use, so SetRoot works even when called during the static initialisation of
// another source file.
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
    // Without the marker there is no line and column to show, so the byte offset takes their
    // place.
    if (at == std::string_view::npos) {
        return fmt::format("byte {}: {}", error.byte, text);
    }
    return std::string(text.substr(at + kMarker.size()));
}

// nlohmann's other errors read "[json.exception.out_of_range.406] number overflow ...".
std::string DescribeJsonError(const nlohmann::json::exception& error) {
    const std::string_view text = error.what();
    const size_t end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

}  // namespace

void Resources::SetRoot(std::filesystem::path assetsDir) {
    ProgramRoot() = std::move(assetsDir);
}

std::filesystem::path Resources::Root() {
    const char* fromEnvironment = std::getenv(kRootVariable);
    // A variable set to nothing counts as unset; an empty root would make PathOf return paths
    // relative to the working directory.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return ProgramRoot();
}

std::filesystem::path Resources::PathOf(const std::filesystem::path& relativePath) {
    const std::filesystem::path normal = relativePath.lexically_normal();
    // Normalising first brings any climb to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b" and passes. A rooted path is refused because joining it could
    // replace the root.
    if (relativePath.has_root_path() || (!normal.empty() && *normal.begin() == "..")) {
        throw AssetError(fmt::format("{}: an asset path must stay inside the assets folder {}",
                                     relativePath.string(), Root().string()));
    }
    return Root() / normal;
}

std::optional<nlohmann::json> Resources::LoadSettings(std::string_view name) {
    // The name goes through PathOf as well: "../../x" gives "settings/../../x.json", which
    // normalises to "../x.json" and throws.
    return LoadJson(std::filesystem::path("settings") / (std::string(name) + ".json"));
}

std::optional<nlohmann::json> Resources::LoadJson(const std::filesystem::path& relativePath) {
    const std::optional<std::string> text = LoadText(relativePath);
    if (!text) {
        return std::nullopt;
    }
    return ParseJson(PathOf(relativePath).string(), *text);
}

std::optional<std::string> Resources::LoadText(const std::filesystem::path& relativePath) {
    const std::filesystem::path path = PathOf(relativePath);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before `error`, since status() can set the error code for a missing file too.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        throw AssetError(fmt::format("{}: not a readable file", path.string()));
    }
    return ReadText(path);
}

std::string Resources::ReadText(const std::filesystem::path& path) {
    // Opening at the end makes tellg() the file size, and binary mode keeps that size equal to the
    // bytes read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text;
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0) {
        text.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // A short read sets the stream's fail state and ends here; an empty file passes and returns an
    // empty string.
    if (size < 0 || !in) {
        throw AssetError(fmt::format("{}: cannot be read", path.string()));
    }
    return text;
}

nlohmann::json Resources::ParseJson(const std::string& file, std::string_view text) {
    // Deeper values are dropped as they are read (so they cost nothing) and reported after.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitDepth =
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // The outermost value has depth 0 and each enclosing array or object adds one, so a
            // value inside 32 containers passes and one inside 33 is dropped.
            if (depth > kMaxJsonDepth) {
                tooDeep = true;
                return false;
            }
            return true;
        };
    nlohmann::json json;
    // parse_error derives from exception, so its handler has to come first to keep the line and
    // column.
    try {
        json = nlohmann::json::parse(text, limitDepth);
    } catch (const nlohmann::json::parse_error& parseError) {
        throw AssetError(fmt::format("{}: {}", file, DescribeParseError(parseError)));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double ("1e999") and the like.
        throw AssetError(fmt::format("{}: {}", file, DescribeJsonError(error)));
    }
    // By now the document may have holes where values were dropped, so it must not be returned.
    if (tooDeep) {
        throw AssetError(
            fmt::format("{}: values nest more than {} levels deep", file, kMaxJsonDepth));
    }
    return json;
}

}  // namespace engine
