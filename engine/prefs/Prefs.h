#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// The preferences store: one process-wide flat map from case-sensitive keys to int, float or
// string values, kept in memory and saved to an SQLite file.
//
// Reads never touch the disk. Writes change the map at once and are saved by CommitFrame, which
// the frame loop calls at the end of every frame: all changes of a frame go in one transaction,
// so a killed process loses at most its last frame. A failed save is logged and retried on the
// next frame with nothing lost from memory. Without an open store (before Open, after Close, or
// when no file can be used) the map still works but nothing is saved.
//
// Main thread only.
class Prefs {
public:
    // Opens or creates `dir`/prefs.sqlite, creating `dir`. An unreadable file is moved aside and
    // the store starts empty. False when no file can be used: the game then runs on defaults
    // without saving. Closes the store that was open first.
    static bool Open(const std::filesystem::path& dir);
    // True when `dir` holds a saved-state file (readable or not); touches nothing.
    [[nodiscard]] static bool Exists(const std::filesystem::path& dir);
    // An empty store that behaves like a file but saves nowhere; for tests and tools.
    static void OpenInMemory();
    // Saves pending changes and empties the map.
    static void Close();

    // A key that is absent or holds another type reads as the default.
    [[nodiscard]] static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.f);
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view defaultValue = {});
    [[nodiscard]] static bool HasKey(std::string_view key);

    // Setting a key that holds another type replaces it.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Saves every pending change now, in one transaction. True when nothing is left unsaved.
    static bool Save();
    // End of frame: saves the frame's changes in one transaction; does nothing without changes.
    static void CommitFrame();

    // Every key with its value, sorted by key.
    [[nodiscard]] static std::vector<PrefEntry> Entries();
    // Transactions committed since the store was opened.
    [[nodiscard]] static uint64_t CommitCount();
};

}  // namespace engine
