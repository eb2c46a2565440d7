#pragma once

#include "engine/audio/SoundClip.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Noise };

// One synthesized note: a wave at a pitch, a short linear attack, then an exponential fade
// that reaches silence at the end, so a note never ends in a click.
struct Tone {
    float frequency = 440.0f;
    float seconds = 0.1f;
    float gain = 0.5f;
    Wave wave = Wave::Sine;
    float attackSeconds = 0.005f;
    // How fast the fade falls: 0 holds the level until a short release at the end.
    float decay = 6.0f;
    // The pitch glides to frequency * glide over the note (1: no glide).
    float glide = 1.0f;
};

[[nodiscard]] SoundClip Synthesize(const Tone& tone);
// Adds clip into `into` starting at `atSeconds`, growing `into` as needed.
void MixInto(SoundClip& into, const SoundClip& clip, float atSeconds);

}  // namespace engine
