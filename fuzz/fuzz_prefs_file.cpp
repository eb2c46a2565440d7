// Opens the saved state the way the game does, from damaged files: the fuzzer's bytes patch a
// real store, alone, with the write-ahead log of a run that was killed, or with the hot
// rollback journal of a transaction that never ended (or stand for the whole file). SQLite is
// the system's, uninstrumented, so the patches start from files that reach deep into it
// rather than from bytes it rejects at the header. Whatever is on disk, opening must load it
// or move it aside and start empty, and the store must then save: a write survives a reopen.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

struct Image {
    std::string store;
    std::string side;        // the file beside it, empty for none
    const char* sideSuffix;  // "-wal" or "-journal"
};

struct Images {
    Image plain;
    Image withLog;
    Image withJournal;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Fill(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Prefs::SetInt("remainMoney" + std::to_string(i), i * 7);
    }
    engine::Prefs::SetString("User_Journey-Latest_Report", "Journey_2_Started");
    engine::Prefs::SetFloat("volume", 0.5f);
}

// Real files to patch, made once by the store itself and by a connection caught mid-way.
Images MakeImages(const fs::path& dir) {
    Images images;
    const fs::path file = dir / "prefs.sqlite";
    engine::Prefs::Open(dir);
    Fill(300);
    engine::Prefs::Close();
    images.plain = {Read(file), "", "-wal"};

    engine::Prefs::Open(dir);
    engine::Prefs::SetInt("PlayerMoney", 120);
    engine::Prefs::CommitFrame();
    engine::Prefs::SetInt("bankCredit", 60);
    engine::Prefs::CommitFrame();
    images.withLog = {Read(file), Read(file.string() + "-wal"), "-wal"};
    engine::Prefs::Close();

    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN;"
                 "UPDATE prefs SET value = value + 1 WHERE type = 1;"
                 "DELETE FROM prefs WHERE key LIKE 'remainMoney1%';",
                 nullptr, nullptr, nullptr);
    images.withJournal = {Read(file), Read(file.string() + "-journal"), "-journal"};
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return images;
}

// Each patch is four bytes: which file (even: the store, odd: the file beside it), a 16-bit
// offset, and a byte to XOR there; XOR with 0 cuts the file at that offset instead.
void Patch(const uint8_t* data, size_t size, Image& image) {
    for (size_t at = 0; at + 4 <= size; at += 4) {
        std::string& target = (data[at] % 2 == 0 || image.side.empty()) ? image.store : image.side;
        if (target.empty()) {
            continue;
        }
        const size_t offset = (data[at + 1] | (data[at + 2] << 8)) % target.size();
        if (data[at + 3] == 0) {
            target.resize(offset);
        } else {
            target[offset] = static_cast<char>(target[offset] ^ data[at + 3]);
        }
    }
}

// The folder of the store, removed at exit; in memory where the system has such a folder, as
// the store syncs its files at every step.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        setenv("CASHCROP_LOG_LEVEL", "off", 0);
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/cashcrop-fuzz-XXXXXX";
            if (mkdtemp(pattern.data()) != nullptr) {
                path = pattern;
                return;
            }
        }
        std::abort();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder scratch;
    const fs::path& dir = scratch.path;
    static const Images images = MakeImages(dir);
    if (size == 0) {
        return 0;
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";

    Image image;
    switch (data[0] % 4) {
        case 0:
            image = {std::string(reinterpret_cast<const char*>(data + 1), size - 1), "", "-wal"};
            break;
        case 1:
            image = images.plain;
            break;
        case 2:
            image = images.withLog;
            break;
        default:
            image = images.withJournal;
            break;
    }
    if (data[0] % 4 != 0) {
        Patch(data + 1, size - 1, image);
    }
    Write(file, image.store);
    if (!image.side.empty()) {
        Write(file.string() + image.sideSuffix, image.side);
    }

    // The folder is writable, so whatever the files hold the game must end up saving.
    if (!engine::Prefs::Open(dir)) {
        std::abort();
    }
    for (const auto& entry : engine::Prefs::Entries()) {
        (void)engine::Prefs::GetInt(entry.key);
        (void)engine::Prefs::GetString(entry.key);
    }
    engine::Prefs::SetInt("PlayerMoney", 42);
    engine::Prefs::DeleteKey("remainMoney3");
    engine::Prefs::CommitFrame();
    engine::Prefs::Close();
    if (!engine::Prefs::Open(dir) || engine::Prefs::GetInt("PlayerMoney") != 42 ||
        engine::Prefs::HasKey("remainMoney3")) {
        std::abort();
    }
    engine::Prefs::Close();
    return 0;
}
