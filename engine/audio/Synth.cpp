/*
 * Renders a Tone into samples by stepping a phase through the wave's cycle and shaping the result
 * with an envelope. Synthesize carries the phase and noise state from sample to sample, and
 * MixInto sums finished clips into a longer one.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kReleaseSeconds = 0.01f;

float WaveAt(Wave wave, float phase, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Noise:
            // A fixed linear congruential sequence: the same sound on every start.
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies in -1..1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

float Envelope(const Tone& tone, float t) {
    const float attack = tone.attackSeconds > 0.0f ? std::min(1.0f, t / tone.attackSeconds) : 1.0f;
    const float fade = std::exp(-tone.decay * t);
    // Falls linearly over the last 0.01 s, whatever the decay: 0.005 s before the end it is 0.5.
    const float release = std::clamp((tone.seconds - t) / kReleaseSeconds, 0.0f, 1.0f);
    return attack * fade * release;
}

}  // namespace

SoundClip Synthesize(const Tone& tone) {
    SoundClip clip;
    const auto count = static_cast<size_t>(std::max(0.0f, tone.seconds) * SoundClip::kSampleRate);
    clip.samples.resize(count);
    float phase = 0.0f;
    uint32_t noise = 22222u;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SoundClip::kSampleRate;
        const float progress = tone.seconds > 0.0f ? t / tone.seconds : 0.0f;
        // The glide is exponential: with frequency 440 and glide 2, the pitch halfway through is
        // about 622.
        const float frequency = tone.frequency * std::pow(tone.glide, progress);
        clip.samples[i] = tone.gain * Envelope(tone, t) * WaveAt(tone.wave, phase, noise);
        // Adding up the phase keeps the wave continuous while the pitch changes; dropping whole
        // cycles keeps it in 0..1, as WaveAt's triangle and square need.
        phase += frequency / SoundClip::kSampleRate;
        phase -= std::floor(phase);
    }
    return clip;
}

void MixInto(SoundClip& into, const SoundClip& clip, float atSeconds) {
    const auto start = static_cast<size_t>(std::max(0.0f, atSeconds) * SoundClip::kSampleRate);
    if (into.samples.size() < start + clip.samples.size()) {
        into.samples.resize(start + clip.samples.size(), 0.0f);
    }
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        // Overlaps add up unclamped, so the sum may leave -1..1.
        into.samples[start + i] += clip.samples[i];
    }
}

}  // namespace engine
