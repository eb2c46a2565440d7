/*
 * Turns sound names into mixer clips and keeps the play counts. Add fills sounds_ and plays_
 * together, so a name that Find accepts has a counter as well. Until ConnectOutput is called,
 * plays change only the counts and music_, and the mixer receives no voices.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/log/Log.h"

namespace engine {

AudioSystem::AudioSystem() : mixer_(std::make_shared<Mixer>()) {}

void AudioSystem::Add(const std::string& name, std::shared_ptr<const SoundClip> clip, int maxVoices,
                      AudioBus bus) {
    if (Has(name)) {
        return;
    }
    sounds_.emplace(name, Sound{mixer_->Add(std::move(clip), maxVoices, bus)});
    plays_.emplace(name, 0);
}

bool AudioSystem::Has(std::string_view name) const {
    return sounds_.find(name) != sounds_.end();
}

const AudioSystem::Sound* AudioSystem::Find(std::string_view name) {
    if (auto it = sounds_.find(name); it != sounds_.end()) {
        return &it->second;
    }
    if (unknown_.emplace(name).second) {
        Log::Warn("No sound named '{}'", name);
    }
    return nullptr;
}

void AudioSystem::Play(std::string_view name, float pitch) {
    const Sound* sound = Find(name);
    if (!sound || silent()) {
        return;
    }
    ++plays_.find(name)->second;
    if (connected_) {
        mixer_->Play(sound->clip, pitch);
    }
}

void AudioSystem::PlayMusic(std::string_view name) {
    if (music_ == name) {
        return;
    }
    // Stops before the lookup, so an unknown name still ends the current music.
    StopMusic();
    const Sound* sound = Find(name);
    if (!sound) {
        return;
    }
    music_ = name;
    ++plays_.find(name)->second;
    if (connected_) {
        mixer_->Loop(sound->clip);
    }
}

void AudioSystem::StopMusic() {
    if (const Sound* sound = music_.empty() ? nullptr : Find(music_)) {
        mixer_->Stop(sound->clip);
    }
    music_.clear();
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    mixer_->SetPaused(silent());
}

void AudioSystem::SetSilenced(bool silenced) {
    silenced_ = silenced;
    // Both flags feed one mixer pause, so the end of an ad does not resume sound while the game is
    // still paused.
    mixer_->SetPaused(silent());
}

void AudioSystem::SetFocused(bool focused) {
    mixer_->SetDucked(!focused);
}

void AudioSystem::SetVolume(AudioBus bus, float volume) {
    mixer_->SetBusVolume(bus, volume);
}

std::shared_ptr<Mixer> AudioSystem::ConnectOutput() {
    // Music started earlier exists only as a name in music_, so its loop begins here. The
    // connected_ test keeps a second call from starting a second voice.
    if (!connected_ && !music_.empty()) {
        mixer_->Loop(sounds_.find(music_)->second.clip);
    }
    connected_ = true;
    return mixer_;
}

}  // namespace engine
