#include "DataDir.h"

#include <cstdlib>

namespace cashcrop {

std::filesystem::path ResolveDataDir(const std::string& given) {
    if (!given.empty()) {
        return given;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "cashcrop";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "cashcrop";
    }
    return std::filesystem::current_path() / "cashcrop-data";
}

}  // namespace cashcrop
