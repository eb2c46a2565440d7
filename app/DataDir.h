#pragma once

#include <filesystem>
#include <string>

namespace cashcrop {

// Where saves and logs live: the given folder, else $XDG_DATA_HOME/cashcrop, else
// ~/.local/share/cashcrop.
[[nodiscard]] std::filesystem::path ResolveDataDir(const std::string& given);

}  // namespace cashcrop
