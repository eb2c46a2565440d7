#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Mixer;

// SDL's audio output, filled from a mixer on SDL's audio thread. Opening fails softly: no
// audio driver or device (a machine without a sound card, CI) logs once and gives null, and
// the game goes on without sound.
class SdlAudioDevice {
public:
    [[nodiscard]] static std::unique_ptr<SdlAudioDevice> Open(std::shared_ptr<Mixer> mixer);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

private:
    SdlAudioDevice(uint32_t device, std::shared_ptr<Mixer> mixer);
    static void Fill(void* mixer, uint8_t* stream, int bytes);

    uint32_t device_;
    // Shared with the world's audio system: whichever goes first, the callback's mixer lives.
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace engine
