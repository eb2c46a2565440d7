/*
 * Answers time queries from the clock last given to Bind, or from a fallback when none is bound.
 * Writes go to that same clock, so a time scale set while unbound stays on the fallback and does
 * not reach a clock bound later.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
Clock& UnboundClock() {
    static Clock clock;
    return clock;
}
}  // namespace

Clock* Time::current_ = nullptr;

Clock& Time::clock() {
    return current_ ? *current_ : UnboundClock();
}

void Time::Bind(Clock* clock) {
    current_ = clock;
}

float Time::deltaTime() {
    const Clock& c = clock();
    return c.inPhysicsStep ? c.fixedDeltaTime : c.deltaTime;
}

float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(clock().time);
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops game time instead of running it backwards.
    clock().timeScale = std::max(0.0f, scale);
}
int64_t Time::frameCount() {
    return clock().frameCount;
}

}  // namespace engine
