#pragma once

#include <vector>

namespace engine {

// One sound as mono float samples in -1..1, at the mixer's sample rate.
struct SoundClip {
    static constexpr int kSampleRate = 48000;

    std::vector<float> samples;

    [[nodiscard]] float seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate);
    }
};

}  // namespace engine
