// Feeds arbitrary text to the asset reader: a bad asset must give an AssetError, never a
// crash or an unchecked value.
#include <cstdint>
#include <string>

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"

namespace {

// Recurses through nested objects and through objects inside arrays. The root has depth 0, so
// levels 0 to 8 are read and a ninth level down returns at once, which bounds the work on deeply
// nested input. A value that is no object has no keys to read and ends its branch.
void Walk(const engine::JsonReader& reader, int depth) {
    if (depth > 8) {
        return;
    }
    const auto& value = reader.Value();
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            try {
                (void)reader.Int(key);
            } catch (const engine::AssetError&) {
            }
            try {
                (void)reader.Vec3(key, {0, 0, 0});
            } catch (const engine::AssetError&) {
            }
            // Every key is tried as each kind in turn, whatever it holds, so mismatches are the
            // usual case. Separate try blocks let the later reads run after an earlier one throws;
            // an exception of another type escapes and counts as a crash.
            try {
                Walk(reader.Object(key), depth + 1);
            } catch (const engine::AssetError&) {
            }
            try {
                for (const auto& element : reader.Array(key)) {
                    Walk(element, depth + 1);
                }
            } catch (const engine::AssetError&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // With exceptions turned off, malformed text comes back as a discarded value, so only
    // well-formed JSON reaches the reader.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    Walk(engine::JsonReader(json, "fuzz.json"), 0);
    return 0;
}
