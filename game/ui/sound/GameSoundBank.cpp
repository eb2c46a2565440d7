#include "game/ui/sound/GameSoundBank.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"

namespace Main::Scripts {
namespace {

using engine::SoundClip;
using engine::Tone;
using engine::Wave;

// Notes of the C major scale around the fifth octave, in Hz.
constexpr float kC4 = 261.63f;
constexpr float kE4 = 329.63f;
constexpr float kG4 = 392.00f;
constexpr float kA4 = 440.00f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.25f;
constexpr float kG5 = 783.99f;
constexpr float kC6 = 1046.50f;

struct Effect {
    const char* name;
    int maxVoices;
    std::shared_ptr<const SoundClip> clip;
};

Effect Made(const char* name, int maxVoices, SoundClip clip) {
    return {name, maxVoices, std::make_shared<const SoundClip>(std::move(clip))};
}

// A rising run of notes, each starting `gapSeconds` after the one before.
SoundClip Arpeggio(std::initializer_list<float> notes, float gapSeconds, float noteSeconds) {
    SoundClip clip;
    float at = 0.0f;
    for (float frequency : notes) {
        engine::MixInto(
            clip, engine::Synthesize({frequency, noteSeconds, 0.28f, Wave::Triangle, 0.005f, 5.0f}),
            at);
        at += gapSeconds;
    }
    return clip;
}

SoundClip Chord(std::initializer_list<float> notes, float seconds, float gain) {
    SoundClip clip;
    for (float frequency : notes) {
        engine::MixInto(
            clip, engine::Synthesize({frequency, seconds, gain, Wave::Sine, 0.01f, 3.0f}), 0.0f);
    }
    return clip;
}

// Four bars of a soft tune over a bass, 100 beats a minute, quiet enough to sit under the
// effects; it loops without a seam because every note has faded before the bar ends.
SoundClip MusicLoop() {
    constexpr float kBeat = 0.6f;
    constexpr std::array<float, 4> kBass{kC4 / 2.0f, kA4 / 4.0f, kE4 / 2.0f, kG4 / 2.0f};
    constexpr std::array<float, 16> kTune{kE5, kG5, kC6, kG5, kE5, kC5, kE5, kA4,
                                          kG4, kC5, kE5, kC5, kG4, kC5, kE5, kG5};
    SoundClip clip;
    clip.samples.resize(static_cast<size_t>(16 * kBeat * SoundClip::kSampleRate), 0.0f);
    for (size_t bar = 0; bar < kBass.size(); ++bar) {
        const float start = static_cast<float>(bar) * 4.0f * kBeat;
        engine::MixInto(clip,
                        engine::Synthesize(
                            {kBass[bar], 4.0f * kBeat - 0.05f, 0.12f, Wave::Triangle, 0.02f, 0.8f}),
                        start);
    }
    for (size_t beat = 0; beat < kTune.size(); ++beat) {
        engine::MixInto(
            clip, engine::Synthesize({kTune[beat], kBeat * 0.9f, 0.06f, Wave::Sine, 0.01f, 4.0f}),
            static_cast<float>(beat) * kBeat);
    }
    clip.samples.resize(static_cast<size_t>(16 * kBeat * SoundClip::kSampleRate));
    return clip;
}

std::vector<Effect> MakeEffects() {
    std::vector<Effect> effects;
    // Soft and short: it repeats for every note picked up, a little higher each time.
    effects.push_back(
        Made(GameSound::Collect, 3,
             engine::Synthesize({kE5, 0.09f, 0.22f, Wave::Sine, 0.004f, 30.0f, 1.3f})));
    // A click short enough that two of them still sound apart at the fastest payment.
    effects.push_back(
        Made(GameSound::Pay, 4,
             engine::Synthesize({3200.0f, 0.018f, 0.18f, Wave::Square, 0.001f, 200.0f})));
    effects.push_back(Made(GameSound::Open, 1, Arpeggio({kC5, kE5, kG5, kC6}, 0.08f, 0.35f)));
    effects.push_back(
        Made(GameSound::Petrol, 2,
             engine::Synthesize({kG4, 0.16f, 0.2f, Wave::Triangle, 0.004f, 12.0f, 1.5f})));
    effects.push_back(Made(GameSound::Bank, 2, Chord({kE5 * 2.0f, kG5 * 2.0f}, 0.3f, 0.12f)));
    effects.push_back(
        Made(GameSound::Tap, 2,
             engine::Synthesize({1200.0f, 0.035f, 0.18f, Wave::Sine, 0.002f, 60.0f})));
    // Two low buzzes: the stack is full.
    SoundClip full;
    const SoundClip buzz =
        engine::Synthesize({kA4 / 2.0f, 0.09f, 0.12f, Wave::Square, 0.005f, 8.0f});
    engine::MixInto(full, buzz, 0.0f);
    engine::MixInto(full, buzz, 0.13f);
    effects.push_back(Made(GameSound::Full, 1, std::move(full)));
    SoundClip levelEnd = Arpeggio({kC5, kE5, kG5, kC6, kE5 * 2.0f}, 0.11f, 0.4f);
    engine::MixInto(levelEnd, Chord({kC5, kE5, kG5, kC6}, 1.2f, 0.1f), 0.6f);
    effects.push_back(Made(GameSound::LevelEnd, 1, std::move(levelEnd)));
    return effects;
}

// Synthesized on the first level of a run; every later world shares the same samples.
const std::vector<Effect>& TheSounds() {
    static const std::vector<Effect> sounds = [] {
        std::vector<Effect> made = MakeEffects();
        made.push_back(Made(GameSound::Music, 1, MusicLoop()));
        return made;
    }();
    return sounds;
}

}  // namespace

void AddGameSounds(engine::AudioSystem& audio) {
    for (const Effect& effect : TheSounds()) {
        const bool music = std::string_view(effect.name) == GameSound::Music;
        audio.Add(effect.name, effect.clip, effect.maxVoices,
                  music ? engine::AudioBus::Music : engine::AudioBus::Effects);
    }
}

}  // namespace Main::Scripts
