/*
 * Reduces a list of typed entries to one 64-bit number by feeding keys, type tags and values
 * through a single running hash, and prints that number as fixed-width hex. The result depends on
 * the order and width of everything fed in.
 */
#include "engine/prefs/PrefsHash.h"

#include <bit>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

class Fnv1a {
public:
    void Add(std::string_view bytes) {
        // The cast keeps a char such as 0xE9 from being sign-extended where char is signed, which
        // would flip the upper bits of the hash.
        for (const char c : bytes) {
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * kPrime;
        }
    }
    // Little-endian, whatever the machine, so the hash is the same everywhere.
    void Add(uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xffu)) * kPrime;
        }
    }
    // The explicit length keeps the zero byte; a view built from the literal alone would be empty.
    void Separator() { Add(std::string_view("\0", 1)); }
    [[nodiscard]] uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = kOffsetBasis;
};

}  // namespace

uint64_t HashPrefEntries(const std::vector<PrefEntry>& entries) {
    Fnv1a hash;
    for (const PrefEntry& entry : entries) {
        hash.Add(entry.key);
        hash.Separator();
        hash.Add(static_cast<uint32_t>(TypeOf(entry.value)));
        if (const auto* number = std::get_if<int32_t>(&entry.value)) {
            hash.Add(static_cast<uint32_t>(*number));
        } else if (const auto* real = std::get_if<float>(&entry.value)) {
            // Hashes the exact bits, so 0.0f and -0.0f give different results.
            hash.Add(std::bit_cast<uint32_t>(*real));
        } else {
            const auto& text = std::get<std::string>(entry.value);
            hash.Add(static_cast<uint32_t>(text.size()));
            hash.Add(text);
        }
        hash.Separator();
    }
    return hash.value();
}

std::string PrefsHashText(uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

}  // namespace engine
