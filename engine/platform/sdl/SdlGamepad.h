#pragma once

#include <glm/glm.hpp>

#include "engine/haptics/HapticsBackend.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The first game controller plugged in: its left stick for walking and its rumble motors
// for haptics. Controllers can come and go while the game runs.
class SdlGamepad final : public HapticsBackend {
public:
    // The SDL game controller subsystem must be initialised.
    SdlGamepad();
    ~SdlGamepad() override;
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    // Controller added / removed events; false for every other event.
    bool Handle(const SDL_Event& event);

    [[nodiscard]] bool connected() const { return controller_ != nullptr; }
    // The left stick with a dead zone, x right and y up, length at most 1.
    [[nodiscard]] glm::vec2 leftStick() const;

    [[nodiscard]] bool available() const override { return connected(); }
    void Pulse(float strength, int durationMs) override;
    void StartContinuous(float intensity, float sharpness, float durationSeconds) override;
    void StopContinuous() override;

private:
    void OpenFirst();
    void Close();

    _SDL_GameController* controller_ = nullptr;
    int instanceId_ = -1;
};

}  // namespace engine
