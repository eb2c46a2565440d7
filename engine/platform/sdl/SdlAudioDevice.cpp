#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;  // about 21 ms: low enough for taps to feel immediate

// Sound libraries below SDL (ALSA on a machine without a sound card) print their own
// complaints to stderr while SDL looks for a device; the game says it once in its log instead.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    ~QuietStderr() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// The device, or 0 with SDL's reason in SDL_GetError().
SDL_AudioDeviceID OpenDevice(const SDL_AudioSpec& wanted) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return 0;
    }
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts to whatever the device takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", why.c_str());
    }
    return device;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::shared_ptr<Mixer> mixer) {
    SDL_AudioSpec wanted{};
    wanted.freq = SoundClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = mixer.get();
    const SDL_AudioDeviceID device = OpenDevice(wanted);
    if (device == 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return nullptr;
    }
    Log::Info("Sound through the '{}' audio driver", SDL_GetCurrentAudioDriver());
    std::unique_ptr<SdlAudioDevice> opened(new SdlAudioDevice(device, std::move(mixer)));
    SDL_PauseAudioDevice(device, 0);
    return opened;
}

SdlAudioDevice::SdlAudioDevice(uint32_t device, std::shared_ptr<Mixer> mixer)
    : device_(device), mixer_(std::move(mixer)) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* mixer, uint8_t* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                       static_cast<size_t>(bytes) / sizeof(float));
}

}  // namespace engine
