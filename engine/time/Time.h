#pragma once

#include <cstdint>

namespace engine {

// The clocks of the running world. Game time is scaled by timeScale; real time is not.
struct Clock {
    double time = 0.0;          // game seconds since start
    double unscaledTime = 0.0;  // real seconds since start, advanced per frame
    double fixedTime = 0.0;     // game time of the last physics step
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// Static view of the current world's clock, readable from any component.
class Time {
public:
    // Game seconds of this frame; inside a physics step, fixedDeltaTime.
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float time();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static int64_t frameCount();

    [[nodiscard]] static Clock& clock();
    // The world binds its clock while it lives.
    static void Bind(Clock* clock);

private:
    static Clock* current_;
};

}  // namespace engine
