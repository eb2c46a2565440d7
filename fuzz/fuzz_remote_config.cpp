// Feeds arbitrary text to the remote values: whatever arrives, every key reads either a value
// of its type within its range or the caller's default, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "QuietLog.h"
#include "game/services/RemoteConfigKeys.h"
#include "game/services/publisher/RemoteConfig.h"

namespace {

void CheckEveryKey(const VorellSDK::RemoteConfig& config) {
    for (const VorellSDK::RemoteKey& key : Main::Scripts::RemoteConfigKeys()) {
        double value = 0.0;
        // The type held by the default picks the getter. Both int32_t and float convert to double
        // without loss, so the comparisons below are exact.
        if (std::holds_alternative<int32_t>(key.defaultValue)) {
            value = config.GetInt(key.key, std::get<int32_t>(key.defaultValue));
        } else if (std::holds_alternative<float>(key.defaultValue)) {
            value = config.GetFloat(key.key, std::get<float>(key.defaultValue));
        } else {
            (void)config.GetBool(key.key, true);
            // A bool has no range to check; the read itself is the test.
            continue;
        }
        // The default passes even when it lies outside the key's own limits: with a default of 0
        // and a range of 1 to 10, reading 0 is accepted, while 11 aborts.
        const bool isDefault =
            std::visit([value](auto fallback) { return static_cast<double>(fallback) == value; },
                       key.defaultValue);
        if (!isDefault && (value < key.minimum || value > key.maximum)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    // This is the one shared instance, not a fresh one for each input, so inputs are applied one
    // after another to the same object.
    VorellSDK::RemoteConfig& config = VorellSDK::RemoteConfig::GetInstance();
    config.Apply(json, Main::Scripts::RemoteConfigKeys());
    CheckEveryKey(config);
    return 0;
}
