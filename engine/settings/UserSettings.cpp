/*
 * Reads the user settings from a JSON file and writes them back. Load starts from the defaults and
 * lets EntryReader overwrite each value that passes its check, so a missing, unreadable or partly
 * wrong file still gives a full set. Save writes the text to a temporary file and renames it over
 * the real one. ToJson and Load must use the same names, or a saved value would not be found
 * again.
 */
#include "engine/settings/UserSettings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads the entries of one settings object, keeping the default of each bad one.
class EntryReader {
public:
    // Keeps a reference to the object, which must outlive the reader.
    EntryReader(const json& object, const std::filesystem::path& file)
        : object_(object), file_(file.string()) {}

    void Volume(const char* name, float& value) const {
        const json* entry = Find(name);
        // A missing entry is no error: the value keeps what the caller put in it, and nothing is
        // logged.
        if (!entry) {
            return;
        }
        // The type is tested first because get() throws on a value that is not a number. Both ends
        // of the range are allowed, and a whole 0 or 1 counts as a number too.
        if (!entry->is_number() || entry->get<double>() < 0.0 || entry->get<double>() > 1.0) {
            Reject(name, "a number from 0 to 1", *entry);
            return;
        }
        value = entry->get<float>();
    }

    void Flag(const char* name, bool& value) const {
        const json* entry = Find(name);
        if (!entry) {
            return;
        }
        // Only JSON booleans pass; 0 and 1 are rejected.
        if (!entry->is_boolean()) {
            Reject(name, "true or false", *entry);
            return;
        }
        value = entry->get<bool>();
    }

    void Samples(const char* name, int& value) const {
        const json* entry = Find(name);
        if (!entry) {
            return;
        }
        const auto& levels = UserSettings::kSampleLevels;
        // Compared as 64-bit numbers, so 4294967300 is not cut down to 32 bits and taken for 4. A
        // value written as 4.0 is not an integer to the parser and is rejected.
        if (!entry->is_number_integer() || std::find(std::begin(levels), std::end(levels),
                                                     entry->get<int64_t>()) == std::end(levels)) {
            Reject(name, "-1 (automatic), 0, 2, 4 or 8", *entry);
            return;
        }
        value = entry->get<int>();
    }

    void Window(const char* name, std::optional<WindowPlacement>& value) const {
        const json* entry = Find(name);
        if (!entry) {
            return;
        }
        constexpr int kFar = 100000;  // far beyond any screen
        // True for a whole number from `lowest` to kFar, limits that also make the later
        // conversion to int exact.
        const auto whole = [entry](const char* member, int lowest) {
            const auto it = entry->find(member);
            return it != entry->end() && it->is_number_integer() && it->get<int64_t>() >= lowest &&
                   it->get<int64_t>() <= kFar;
        };
        // One bad member rejects the whole placement, so a window never mixes read and default
        // values. An x of -1920 passes, a width of 0 does not.
        if (!entry->is_object() || !whole("x", -kFar) || !whole("y", -kFar) || !whole("width", 1) ||
            !whole("height", 1)) {
            Reject(name, "{\"x\", \"y\", \"width\", \"height\"} in pixels, a size of at least 1",
                   *entry);
            return;
        }
        value = WindowPlacement{entry->at("x").get<int>(), entry->at("y").get<int>(),
                                entry->at("width").get<int>(), entry->at("height").get<int>()};
    }

private:
    [[nodiscard]] const json* Find(const char* name) const {
        const auto it = object_.find(name);
        // Points into the parsed object, so nothing is copied.
        return it == object_.end() ? nullptr : &*it;
    }

    void Reject(const char* name, const char* expected, const json& found) const {
        Log::Warn("{}: {}: expected {}, found {}; using the default", file_, name, expected,
                  found.dump());
    }

    const json& object_;
    std::string file_;
};

bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it reaches the disk, so it is flushed before the stream's
    // state is taken as the result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

namespace UserSettingsFile {

nlohmann::json ToJson(const UserSettings& settings) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    json out = {{"musicVolume", settings.musicVolume},
                {"effectsVolume", settings.effectsVolume},
                {"haptics", settings.haptics},
                {"msaaSamples", settings.msaaSamples},
                {"fullscreen", settings.fullscreen}};
    // Without a placement the entry is left out, and Load then keeps the default for it.
    if (settings.window) {
        const WindowPlacement& w = *settings.window;
        out["window"] = {{"x", w.x}, {"y", w.y}, {"width", w.width}, {"height", w.height}};
    }
    return out;
}

UserSettings Load(const std::filesystem::path& file) {
    UserSettings settings;
    std::error_code error;
    // No file is an ordinary case and gives the defaults without a warning; so does a failed
    // check, for which exists() returns false.
    if (!std::filesystem::exists(file, error)) {
        return settings;
    }
    json root;
    try {
        // Both calls report failure as AssetError with the file in its text, so one handler covers
        // reading and parsing.
        root = Resources::ParseJson(file.string(), Resources::ReadText(file));
    } catch (const AssetError& bad) {
        Log::Warn("{}; every setting keeps its default", bad.what());
        return settings;
    }
    // Text such as "[]" is valid JSON but has no named entries to look up.
    if (!root.is_object()) {
        Log::Warn("{}: expected an object of settings; every setting keeps its default",
                  file.string());
        return settings;
    }
    const EntryReader entries(root, file);
    entries.Volume("musicVolume", settings.musicVolume);
    entries.Volume("effectsVolume", settings.effectsVolume);
    entries.Flag("haptics", settings.haptics);
    entries.Samples("msaaSamples", settings.msaaSamples);
    entries.Flag("fullscreen", settings.fullscreen);
    entries.Window("window", settings.window);
    return settings;
}

bool Save(const std::filesystem::path& file, const UserSettings& settings) {
    std::error_code error;
    // A failure here is not tested, because the write that follows then fails and is reported.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    // Appends to the name, so "a.json" becomes "a.json.tmp" in the same folder, where a rename
    // need not copy the data.
    temporary += ".tmp";
    if (!WriteWhole(temporary, ToJson(settings).dump(2) + "\n")) {
        Log::Warn("Cannot write the settings file {}", temporary.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Until this step the old file is untouched, so a failed write leaves the last saved settings
    // in place.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Logged before the removal, which reuses `error` and would overwrite the reason.
        Log::Warn("Cannot replace the settings file {}: {}", file.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace UserSettingsFile
}  // namespace engine
