/*
 * Points Resources at a temporary folder for the lifetime of one object. The root and the
 * environment variable belong to the whole process, so only one such object should live at a time.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace test {

// A temporary assets folder that Resources reads while this lives; the program's own folder
// (and CASHCROP_ASSETS) count again afterwards.
class AssetsFolder {
public:
    AssetsFolder() {
        if (const char* value = std::getenv(kVariable)) {
            // Copied into a string, because the pointer from getenv may not survive unsetenv.
            saved_ = value;
        }
        unsetenv(kVariable);
        engine::Resources::SetRoot(dir_.Path());
    }
    ~AssetsFolder() {
        engine::Resources::SetRoot("assets");
        // A variable that was not set before stays unset.
        if (saved_) {
            setenv(kVariable, saved_->c_str(), 1);
        }
    }
    AssetsFolder(const AssetsFolder&) = delete;
    AssetsFolder& operator=(const AssetsFolder&) = delete;

    void Write(const std::filesystem::path& relative, const std::string& text) const {
        // Opening a file for writing does not create its folders.
        std::filesystem::create_directories((dir_ / relative).parent_path());
        WriteFile(dir_ / relative, text);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return dir_.Path(); }

private:
    static constexpr const char* kVariable = "CASHCROP_ASSETS";
    TempDir dir_;
    std::optional<std::string> saved_;
};

}  // namespace test
