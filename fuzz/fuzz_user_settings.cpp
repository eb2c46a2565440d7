// Reads the player's settings file from whatever bytes are on disk: every value read must be
// one the game can use, and what it saves must read back the same.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "QuietLog.h"
#include "engine/settings/UserSettings.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    // The folder is made on the first call and kept for the whole process, so every input reuses
    // one path. mkdtemp writes the final name over the X characters in place, which is why the
    // pattern is a mutable string and is read only afterwards.
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "cashcrop-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return fs::path(pattern);
    }();
    return folder;
}

bool Usable(const engine::UserSettings& s) {
    const auto unit = [](float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; };
    bool samples = false;
    for (const int level : engine::UserSettings::kSampleLevels) {
        samples = samples || level == s.msaaSamples;
    }
    // A missing window passes, but a stored one needs both sides above zero: 800 by 0 fails. The
    // sample count must equal one of the listed levels, not merely lie between them.
    return unit(s.musicVolume) && unit(s.effectsVolume) && samples &&
           (!s.window || (s.window->width > 0 && s.window->height > 0));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder() / "settings.json";
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before Load opens it. Truncating drops what the previous input left there.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const engine::UserSettings read = engine::UserSettingsFile::Load(file);
    if (!Usable(read)) {
        std::abort();
    }
    // Save replaces the fuzzed bytes with the program's own output, so the second Load tests the
    // round trip of the values accepted above.
    if (!engine::UserSettingsFile::Save(file, read) ||
        !(engine::UserSettingsFile::Load(file) == read)) {
        std::abort();
    }
    return 0;
}
