/*
 * Keeps at most one SDL game controller open and turns it into a stick vector and rumble.
 * OpenFirst and Close change the handle and its instance id together, driven by SDL's added and
 * removed events. With no controller the stick reads zero and the rumble calls do nothing.
 */
#include "engine/platform/sdl/SdlGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.18f;

uint16_t Motor(float strength) {
    return static_cast<uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
}

}  // namespace

SdlGamepad::SdlGamepad() {
    OpenFirst();
}

SdlGamepad::~SdlGamepad() {
    Close();
}

void SdlGamepad::OpenFirst() {
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) {
            continue;
        }
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) {
            // The loop index is only a position in the current device list. Removal events name
            // the instance id, so that is what is kept.
            instanceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
            Log::Info("Game controller connected: {}", SDL_GameControllerName(controller_));
        }
    }
}

void SdlGamepad::Close() {
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        instanceId_ = -1;
    }
}

bool SdlGamepad::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (!controller_) {
            OpenFirst();
        }
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Unplugging some other controller leaves this one alone. When the open one goes, another
        // that is still plugged in takes over.
        if (event.cdevice.which == instanceId_) {
            Log::Info("Game controller disconnected");
            Close();
            OpenFirst();
        }
        return true;
    }
    return false;
}

glm::vec2 SdlGamepad::leftStick() const {
    if (!controller_) {
        return glm::vec2(0.0f);
    }
    const auto axis = [this](SDL_GameControllerAxis a) {
        return static_cast<float>(SDL_GameControllerGetAxis(controller_, a)) / 32767.0f;
    };
    // SDL's stick y grows downwards.
    glm::vec2 stick{axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
    const float length = glm::length(stick);
    if (length < kDeadZone) {
        return glm::vec2(0.0f);
    }
    // Rescale so the stick starts from zero just past the dead zone.
    const float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
    // The length is at least the dead zone here, so the division is sound. A push of 0.59 comes
    // out as (0.59 - 0.18) / 0.82 = 0.5 in the same direction.
    return stick / length * scaled;
}

void SdlGamepad::Pulse(float strength, int durationMs) {
    if (controller_) {
        const uint16_t power = Motor(strength);
        SDL_GameControllerRumble(controller_, power, power, static_cast<Uint32>(durationMs));
    }
}

void SdlGamepad::StartContinuous(float intensity, float sharpness, float durationSeconds) {
    if (controller_) {
        // The big motor rumbles low, the small one high: sharpness moves power between them.
        const float s = std::clamp(sharpness, 0.0f, 1.0f);
        SDL_GameControllerRumble(controller_, Motor(intensity * (1.0f - s)), Motor(intensity * s),
                                 static_cast<Uint32>(durationSeconds * 1000.0f));
    }
}

void SdlGamepad::StopContinuous() {
    if (controller_) {
        // A new rumble replaces the one running, so this ends a Pulse as well.
        SDL_GameControllerRumble(controller_, 0, 0, 0);
    }
}

}  // namespace engine
