/*
 * Fills an event's inline array of parameters: each Set overload asks Next for a free entry and
 * writes its value only when it gets one. No earlier entry is searched for, so setting one key
 * twice uses two of the eight places.
 */
#include "game/services/publisher/Params.h"

#include "engine/log/Log.h"

namespace VorellSDK {

Params::Entry* Params::Next(std::string_view key) {
    if (count_ == kCapacity) {
        engine::Log::Warn("Analytics: more than {} parameters; \"{}\" dropped", kCapacity, key);
        return nullptr;
    }
    Entry& entry = entries_[count_++];
    entry.key = key;
    return &entry;
}

Params& Params::Set(std::string_view key, std::string_view value) {
    if (Entry* entry = Next(key)) {
        // The text is copied into the entry, so unlike the key it need not outlive the set.
        entry->value.emplace<std::string>(value);
    }
    return *this;
}

Params& Params::Set(std::string_view key, int32_t value) {
    if (Entry* entry = Next(key)) {
        entry->value = value;
    }
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    if (Entry* entry = Next(key)) {
        entry->value = value;
    }
    return *this;
}

}  // namespace VorellSDK
