// Opens the saved state from arbitrary file bytes: whatever is on disk, opening must either
// load it or move it aside and start empty, never crash, and the store must work afterwards.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/prefs/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/cashcrop-fuzz-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern));
    }();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream file(dir / "prefs.sqlite", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Prefs::Open(dir);
    for (const auto& entry : engine::Prefs::Entries()) {
        (void)engine::Prefs::GetInt(entry.key);
        (void)engine::Prefs::GetString(entry.key);
    }
    engine::Prefs::SetInt("PlayerMoney", 42);
    engine::Prefs::CommitFrame();
    if (engine::Prefs::GetInt("PlayerMoney") != 42) {
        std::abort();
    }
    engine::Prefs::Close();
    return 0;
}
