#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/prefs/Prefs.h"

namespace bench {

// A real saved-state file in a fresh temporary folder, open for the benchmark's lifetime and
// removed afterwards.
class TemporaryStore {
public:
    TemporaryStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cashcrop-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        dir_ = pattern;
        engine::Prefs::Open(dir_);
    }
    ~TemporaryStore() {
        engine::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

private:
    std::filesystem::path dir_;
};

}  // namespace bench
