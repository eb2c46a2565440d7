#pragma once

#include <filesystem>
#include <string>

#include "StartupError.h"

namespace cashcrop {

// The data folder cannot be used: it cannot be made or written, or another game holds it.
// The message is one line that names the folder.
class DataDirError : public StartupError {
public:
    using StartupError::StartupError;
};

// Where saves and logs live: the given folder, else $XDG_DATA_HOME/cashcrop, else
// ~/.local/share/cashcrop.
[[nodiscard]] std::filesystem::path ResolveDataDir(const std::string& given);

// Where the player's settings live: the given folder, else the data folder when one was given
// (a test's folder holds everything of its run), else $XDG_CONFIG_HOME/cashcrop, else
// ~/.config/cashcrop.
[[nodiscard]] std::filesystem::path ResolveConfigDir(const std::string& given,
                                                     const std::string& dataDirGiven);

// Makes the folder and its parents when missing; throws DataDirError when it cannot.
void CreateDataDir(const std::filesystem::path& dir);

}  // namespace cashcrop
