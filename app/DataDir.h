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

// Makes the folder and its parents when missing; throws DataDirError when it cannot.
void CreateDataDir(const std::filesystem::path& dir);

}  // namespace cashcrop
