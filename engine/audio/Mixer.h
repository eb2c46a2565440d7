#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine {

enum class AudioBus { Effects, Music };

// A small software mixer: a fixed set of voices that play clips at a pitch, with a voice
// limit per clip, master and bus volumes, a pause that holds every voice and a duck that
// turns everything down. The audio device's thread calls Render; the game's thread calls the
// rest, so every member takes the one lock. Nothing allocates once the clips are added.
class Mixer {
public:
    using ClipId = size_t;
    static constexpr size_t kVoices = 24;
    static constexpr float kDuckedGain = 0.2f;

    ClipId Add(std::shared_ptr<const SoundClip> clip, int maxVoices, AudioBus bus);
    // A clip that already plays its most voices restarts its oldest voice.
    void Play(ClipId clip, float pitch = 1.0f, float gain = 1.0f);
    // Plays the clip over and over until Stop.
    void Loop(ClipId clip, float gain = 1.0f);
    void Stop(ClipId clip);

    void SetMasterVolume(float volume);
    void SetBusVolume(AudioBus bus, float volume);
    void SetPaused(bool paused);
    void SetDucked(bool ducked);

    // Writes `frames` mono samples: the sum of the playing voices, clamped to -1..1; silence
    // while paused.
    void Render(float* out, size_t frames);
    [[nodiscard]] size_t playingVoices(ClipId clip);

private:
    struct Clip {
        std::shared_ptr<const SoundClip> sound;
        int maxVoices = 1;
        AudioBus bus = AudioBus::Effects;
    };
    struct Voice {
        bool active = false;
        bool loop = false;
        ClipId clip = 0;
        double position = 0.0;  // in samples of the clip
        float step = 1.0f;
        float gain = 1.0f;
    };

    void Start(ClipId clip, float pitch, float gain, bool loop);
    [[nodiscard]] Voice* FreeVoiceFor(ClipId clip);
    [[nodiscard]] float Sample(Voice& voice);

    std::mutex mutex_;
    std::vector<Clip> clips_;
    std::array<Voice, kVoices> voices_{};
    float master_ = 1.0f;
    std::array<float, 2> busVolume_{1.0f, 1.0f};
    bool paused_ = false;
    bool ducked_ = false;
};

}  // namespace engine
