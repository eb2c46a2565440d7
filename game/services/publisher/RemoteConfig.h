#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace VorellSDK {

// A remote value has the type of its key's default.
using RemoteValue = std::variant<int32_t, float, bool>;

// What a remote key may hold: the type of `defaultValue`, and for numbers the closed range
// [minimum, maximum].
struct RemoteKey {
    std::string_view key;
    RemoteValue defaultValue;
    double minimum = 0.0;
    double maximum = 0.0;
};

// The client's store of remote values. Values are read from a JSON object of key to value;
// each is checked against its key's entry of the table it is loaded with, and one of the
// wrong type, out of range or of an unknown key is logged and left out, so the getter answers
// with the caller's default.
class RemoteConfig {
public:
    [[nodiscard]] static RemoteConfig& GetInstance();

    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const;

    // Replaces the values by the valid ones of `values`.
    void Apply(const nlohmann::json& values, std::span<const RemoteKey> keys);
    // Applies the JSON file at `file`; a missing file gives no values (every key its
    // default), one that cannot be parsed is logged and gives none either.
    void Load(const std::filesystem::path& file, std::span<const RemoteKey> keys);
    void Clear() { values_.clear(); }

    // The file the client reads: `--remote-config FILE`, else the packaged
    // "remote_config.json" of the assets folder.
    static inline std::string sourceFile;
    [[nodiscard]] static std::filesystem::path SourcePath();

private:
    template <class T>
    [[nodiscard]] T Get(std::string_view key, T defaultValue) const;

    std::map<std::string, RemoteValue, std::less<>> values_;
};

}  // namespace VorellSDK
