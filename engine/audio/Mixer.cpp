/*
 * Mixes active voices into a mono buffer, with the game's calls and the audio thread's Render
 * taking turns on one mutex. Play and Loop go through Start, which claims a voice; Render then
 * advances it through Sample until its clip ends or Stop clears it. The mutex is not recursive, so
 * FreeVoiceFor and Sample expect the caller to hold it and must not lock it themselves.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::ClipId Mixer::Add(std::shared_ptr<const SoundClip> clip, int maxVoices, AudioBus bus) {
    const std::lock_guard lock(mutex_);
    // A limit below 1 would leave FreeVoiceFor with no voice to give, and the clip would never
    // sound.
    clips_.push_back({std::move(clip), std::max(1, maxVoices), bus});
    return clips_.size() - 1;
}

void Mixer::Play(ClipId clip, float pitch, float gain) {
    Start(clip, pitch, gain, false);
}

void Mixer::Loop(ClipId clip, float gain) {
    Start(clip, 1.0f, gain, true);
}

void Mixer::Start(ClipId clip, float pitch, float gain, bool loop) {
    const std::lock_guard lock(mutex_);
    if (clip >= clips_.size() || clips_[clip].sound->samples.empty()) {
        return;
    }
    if (Voice* voice = FreeVoiceFor(clip)) {
        *voice = {true, loop, clip, 0.0, std::max(0.01f, pitch), gain};
    }
}

// Age is judged by how far a voice has read into the clip: with a limit of 2 and voices at samples
// 500 and 9000, the one at 9000 restarts. Below the limit with all voices busy the result is null,
// and Start drops the play.
Mixer::Voice* Mixer::FreeVoiceFor(ClipId clip) {
    int playing = 0;
    Voice* oldest = nullptr;
    Voice* free = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.active) {
            free = free ? free : &voice;
        } else if (voice.clip == clip) {
            ++playing;
            if (!oldest || voice.position > oldest->position) {
                oldest = &voice;
            }
        }
    }
    // Past its limit a clip takes over its own oldest voice, never another clip's.
    return playing >= clips_[clip].maxVoices ? oldest : free;
}

void Mixer::Stop(ClipId clip) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.active && voice.clip == clip) {
            voice.active = false;
        }
    }
}

void Mixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetBusVolume(AudioBus bus, float volume) {
    const std::lock_guard lock(mutex_);
    busVolume_[static_cast<size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

void Mixer::SetDucked(bool ducked) {
    const std::lock_guard lock(mutex_);
    ducked_ = ducked;
}

float Mixer::Sample(Voice& voice) {
    const std::vector<float>& samples = clips_[voice.clip].sound->samples;
    const auto size = static_cast<double>(samples.size());
    if (voice.position >= size) {
        if (!voice.loop) {
            voice.active = false;
            return 0.0f;
        }
        // Keeps the overshoot: position 101.5 in a 100-sample clip continues at 1.5.
        voice.position = std::fmod(voice.position, size);
    }
    // Linear interpolation between neighbours keeps raised pitches smooth.
    const auto index = static_cast<size_t>(voice.position);
    const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
    const float next = index + 1 < samples.size() ? samples[index + 1] : 0.0f;
    const float value = samples[index] + (next - samples[index]) * fraction;
    voice.position += voice.step;
    return value * voice.gain * busVolume_[static_cast<size_t>(clips_[voice.clip].bus)];
}

void Mixer::Render(float* out, size_t frames) {
    const std::lock_guard lock(mutex_);
    // Cleared before the pause test, so a paused device gets silence; positions stay put and
    // voices resume where they stopped.
    std::fill(out, out + frames, 0.0f);
    if (paused_) {
        return;
    }
    const float master = master_ * (ducked_ ? kDuckedGain : 1.0f);
    for (Voice& voice : voices_) {
        // The active flag is tested per sample because Sample clears it when a one-shot clip runs
        // out partway through the buffer.
        for (size_t i = 0; i < frames && voice.active; ++i) {
            out[i] += Sample(voice) * master;
        }
    }
    for (size_t i = 0; i < frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

size_t Mixer::playingVoices(ClipId clip) {
    const std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(),
                      [clip](const Voice& v) { return v.active && v.clip == clip; }));
}

}  // namespace engine
