/*
 * Chooses the data and settings folders from the command line and the environment, and makes the
 * data folder on request. The two Resolve functions only work out a path and touch nothing on
 * disk.
 */
#include "DataDir.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace cashcrop {

std::filesystem::path ResolveDataDir(const std::string& given) {
    if (!given.empty()) {
        return given;
    }
    // A variable that is set but empty counts as unset; otherwise the path would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "cashcrop";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "cashcrop";
    }
    // The last resort depends on where the program was started.
    return std::filesystem::current_path() / "cashcrop-data";
}

std::filesystem::path ResolveConfigDir(const std::string& given, const std::string& dataDirGiven) {
    if (!given.empty()) {
        return given;
    }
    if (!dataDirGiven.empty()) {
        return dataDirGiven;
    }
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "cashcrop";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".config" / "cashcrop";
    }
    return std::filesystem::current_path() / "cashcrop-config";
}

void CreateDataDir(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        throw DataDirError(
            fmt::format("cannot make the data folder {}: {}", dir.string(), error.message()));
    }
    // Catches a path that exists without being a folder, so callers can rely on a directory after
    // a normal return.
    if (!std::filesystem::is_directory(dir, error)) {
        throw DataDirError(fmt::format("cannot make the data folder {}: {}", dir.string(),
                                       "a file of that name is in the way"));
    }
}

}  // namespace cashcrop
