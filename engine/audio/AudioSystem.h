#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// The world's sound: named effects and music played through a mixer, and a count of every
// play that would be heard. Without an output device (headless runs, no sound card) plays
// are only counted, so a run's summary can say what would have played. While paused or
// silenced (a full-screen ad) nothing plays and nothing is counted; out of focus everything
// is quieter.
class AudioSystem final : public WorldSystem {
public:
    AudioSystem();

    // Adds a named sound once; a second add of the same name keeps the first.
    void Add(const std::string& name, std::shared_ptr<const SoundClip> clip, int maxVoices,
             AudioBus bus = AudioBus::Effects);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] bool empty() const { return sounds_.empty(); }

    void Play(std::string_view name, float pitch = 1.0f);
    // Loops a music sound until StopMusic, counted once; a pause or an ad holds it.
    // Starting the one already playing does nothing.
    void PlayMusic(std::string_view name);
    void StopMusic();

    void SetPaused(bool paused);
    void SetSilenced(bool silenced);
    void SetFocused(bool focused);
    // The player's volume of a bus, 0..1 (the settings).
    void SetVolume(AudioBus bus, float volume);
    [[nodiscard]] bool silent() const { return paused_ || silenced_; }

    // Plays per sound name since the world started, every added name included.
    [[nodiscard]] const std::map<std::string, int64_t, std::less<>>& plays() const {
        return plays_;
    }

    // For the output device, which pulls samples from the mixer on its own thread; from now
    // on plays reach the mixer, not only the counts.
    [[nodiscard]] std::shared_ptr<Mixer> ConnectOutput();

private:
    struct Sound {
        Mixer::ClipId clip = 0;  // the mixer keeps its bus
    };

    [[nodiscard]] const Sound* Find(std::string_view name);

    std::shared_ptr<Mixer> mixer_;
    bool connected_ = false;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::map<std::string, int64_t, std::less<>> plays_;
    std::set<std::string, std::less<>> unknown_;
    std::string music_;  // empty: no music
    bool paused_ = false;
    bool silenced_ = false;
};

}  // namespace engine
