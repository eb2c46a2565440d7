/*
 * Passes vibration calls to one shared backend after checking available(), with strengths limited
 * to 0..1.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN would pass through std::clamp, so it becomes 0.
float Unit(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

HapticsBackend* Haptics::backend_ = nullptr;

void Haptics::SetBackend(HapticsBackend* backend) {
    backend_ = backend;
}

HapticsBackend* Haptics::backend() {
    return backend_;
}

bool Haptics::available() {
    // The null check comes before the backend is asked.
    return enabled_ && backend_ && backend_->available();
}

void Haptics::SetEnabled(bool enabled) {
    // A running buzz is stopped while enabled_ is still true; afterwards available() is false and
    // StopContinuous would do nothing.
    if (!enabled && available()) {
        backend_->StopContinuous();
    }
    enabled_ = enabled;
}

void Haptics::Pulse(float strength, int durationMs) {
    if (available() && durationMs > 0) {
        backend_->Pulse(Unit(strength), durationMs);
    }
}

void Haptics::StartContinuous(float intensity, float sharpness, float durationSeconds) {
    if (available() && durationSeconds > 0.0f) {
        backend_->StartContinuous(Unit(intensity), Unit(sharpness), durationSeconds);
    }
}

void Haptics::StopContinuous() {
    if (available()) {
        backend_->StopContinuous();
    }
}

}  // namespace engine
