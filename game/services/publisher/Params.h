#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace VorellSDK {

// The typed parameters of one analytics event, in the order they were set. The set lives
// inline (no heap), and so do string values up to the standard library's short-string
// length, so building and sending a typical event allocates nothing. Keys are not copied:
// they must outlive the set, which is used right away (`Params::New().Set("id", 3)`).
class Params {
public:
    static constexpr size_t kCapacity = 8;
    using Value = std::variant<int32_t, double, std::string>;
    struct Entry {
        std::string_view key;
        Value value;
    };

    [[nodiscard]] static Params New() { return {}; }

    // A key past kCapacity is dropped with a warning.
    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, int32_t value);
    Params& Set(std::string_view key, double value);

    [[nodiscard]] std::span<const Entry> entries() const { return {entries_.data(), count_}; }
    [[nodiscard]] bool empty() const { return count_ == 0; }

private:
    Entry* Next(std::string_view key);

    std::array<Entry, kCapacity> entries_{};
    size_t count_ = 0;
};

}  // namespace VorellSDK
