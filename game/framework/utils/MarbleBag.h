#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Tavo::Corrin {

// A bag of items drawn at random without putting them back.
template <class T>
class MarbleBag {
public:
    explicit MarbleBag(std::vector<T> items) : marbles(std::move(items)) {}

    // A uniformly chosen item, taken out of the bag; none once the bag is empty.
    [[nodiscard]] std::optional<T> PickRandom() {
        if (marbles.empty()) {
            return std::nullopt;
        }
        const auto index =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(marbles.size())));
        T picked = std::move(marbles[index]);
        marbles.erase(marbles.begin() + static_cast<std::ptrdiff_t>(index));
        return picked;
    }
    [[nodiscard]] size_t Count() const { return marbles.size(); }

private:
    std::vector<T> marbles;
};

}  // namespace Tavo::Corrin
