/*
 * Loads a JSON file of tuning values and keeps the entries that fit a table of allowed keys. Load
 * parses the file and hands the document to Apply, which looks up each key, has Convert check type
 * and range, and stores the result. The getters read only that store, so they answer with the
 * caller's default until a load succeeds and again for each value that was refused.
 */
#include "game/services/publisher/RemoteConfig.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace VorellSDK {
namespace {

constexpr std::string_view kPackagedFile = "remote_config.json";

const RemoteKey* FindKey(std::span<const RemoteKey> keys, std::string_view key) {
    for (const RemoteKey& entry : keys) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// Both ends count as inside. An entry whose limits are left at 0 and 0 accepts only the number 0.
bool InRange(double value, const RemoteKey& entry) {
    return value >= entry.minimum && value <= entry.maximum;
}

// The value as its key's type, or none with the reason in `problem`.
std::optional<RemoteValue> Convert(const nlohmann::json& value, const RemoteKey& entry,
                                   std::string& problem) {
    // The type held by the default decides what is accepted: a bool key takes only true or false,
    // so 1 is refused.
    if (std::holds_alternative<bool>(entry.defaultValue)) {
        if (!value.is_boolean()) {
            problem = "is not true or false";
            return std::nullopt;
        }
        return value.get<bool>();
    }
    if (!value.is_number()) {
        problem = "is not a number";
        return std::nullopt;
    }
    const double number = value.get<double>();
    const bool wantsInt = std::holds_alternative<int32_t>(entry.defaultValue);
    // A whole value written as a decimal passes: 3.0 becomes 3, while 2.5 is refused rather than
    // rounded.
    if (wantsInt && number != std::floor(number)) {
        problem = "is not a whole number";
        return std::nullopt;
    }
    // This must come before the casts below, because converting a double that int32_t cannot hold
    // is undefined. The limits of an integer key must therefore lie within int32_t themselves.
    if (!std::isfinite(number) || !InRange(number, entry)) {
        problem = fmt::format("is outside {} .. {}", entry.minimum, entry.maximum);
        return std::nullopt;
    }
    if (wantsInt) {
        return static_cast<int32_t>(number);
    }
    return static_cast<float>(number);
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static RemoteConfig instance;
    return instance;
}

template <class T>
T RemoteConfig::Get(std::string_view key, T defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // There is no conversion between types: GetFloat on a key stored as int32_t finds no float and
    // returns the caller's default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue) const {
    return Get(key, defaultValue);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue);
}

void RemoteConfig::Apply(const nlohmann::json& values, std::span<const RemoteKey> keys) {
    // Emptied before the check, so a document of the wrong shape leaves no values from an earlier
    // load.
    values_.clear();
    if (!values.is_object()) {
        engine::Log::Error(
            "Remote config: not a JSON object of keys and values; every key keeps "
            "its default");
        return;
    }
    for (const auto& [key, value] : values.items()) {
        const RemoteKey* entry = FindKey(keys, key);
        if (!entry) {
            engine::Log::Warn("Remote config: unknown key \"{}\" ignored", key);
            continue;
        }
        std::string problem;
        // Each key stands alone: a refused value is logged and the loop goes on with the others.
        if (auto converted = Convert(value, *entry, problem)) {
            values_.emplace(key, *converted);
        } else {
            engine::Log::Warn("Remote config: \"{}\": {} {}; the default is kept", key,
                              value.dump(), problem);
        }
    }
}

void RemoteConfig::Load(const std::filesystem::path& file, std::span<const RemoteKey> keys) {
    // Cleared here as well as in Apply, since the two early returns below never reach Apply.
    values_.clear();
    std::ifstream in(file);
    if (!in) {
        engine::Log::Info("Remote config: no {}; every key keeps its default", file.string());
        return;
    }
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("Remote config: {} is not valid JSON; every key keeps its default",
                           file.string());
        return;
    }
    Apply(json, keys);
}

std::filesystem::path RemoteConfig::SourcePath() {
    if (!sourceFile.empty()) {
        return sourceFile;
    }
    return engine::Resources::Root() / kPackagedFile;
}

}  // namespace VorellSDK
