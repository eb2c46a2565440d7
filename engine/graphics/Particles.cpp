/*
 * Runs the effect as one list of live particles in world space, so those already out do not follow
 * the object when it moves. Play restarts the clock and emits the first burst; Simulate ages and
 * moves what is alive, then emits by rate and ends or repeats the play. Emitting and playing are
 * separate states: after the last emission the effect still counts as playing until its particles
 * have died. Random values come from a sequence each emitter keeps for itself.
 */
#include "engine/graphics/Particles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The part of a particle's life over which it shrinks and fades.
constexpr float kFadeStart = 0.6f;

// Effects draw from their own sequence so that switching one on never changes the game's
// random numbers; each emitter gets a different, repeatable seed.
uint32_t NextSeed() {
    static uint32_t counter = 0;
    uint32_t z = ++counter * 0x9E3779B9u;
    z ^= z >> 16;
    z *= 0x85EBCA6Bu;
    z ^= z >> 13;
    // The lowest bit is set so the seed is never 0; the xorshift in NextUnit would stay at 0
    // forever.
    return z | 1u;
}

float FadeOf(const Particle& p) {
    // At 80% of its life a particle gets (1 - 0.8) / (1 - 0.6) = 0.5: half its size and half its
    // alpha.
    const float t = p.LifeFraction();
    return t <= kFadeStart ? 1.0f : std::max(0.0f, (1.0f - t) / (1.0f - kFadeStart));
}

}  // namespace

Particles::Particles() : random_(NextSeed()) {}

// Particles of an earlier play stay alive and still count against maxParticles.
void Particles::Play() {
    playing_ = true;
    emitting_ = true;
    playTime_ = 0.0f;
    rateCarry_ = 0.0f;
    Emit(count);
}

void Particles::Stop() {
    playing_ = false;
    emitting_ = false;
}

void Particles::Clear() {
    live_.clear();
}

void Particles::Emit(int n) {
    if (live_.capacity() < static_cast<size_t>(std::max(0, maxParticles))) {
        live_.reserve(static_cast<size_t>(maxParticles));
    }
    const glm::vec3 origin = transform().position();
    // With 60 alive and maxParticles at 64, Emit(12) adds 4 and drops the rest.
    const int room = std::max(0, maxParticles - static_cast<int>(live_.size()));
    for (int i = 0; i < std::min(n, room); ++i) {
        Particle p;
        p.position = origin + RandomOffset();
        p.velocity = RandomDirection() * speed * (1.0f - speedJitter * NextUnit());
        p.color =
            palette.empty() ? color : palette[static_cast<size_t>(NextUnit() * palette.size())];
        p.lifetime = lifetime;
        p.size = size;
        live_.push_back(p);
    }
}

void Particles::Simulate(float seconds) {
    const glm::vec3 fall{0.0f, -gravity * seconds, 0.0f};
    for (size_t i = 0; i < live_.size();) {
        Particle& p = live_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but the list's order changes.
            // The index stays put because the particle moved in has not been advanced yet.
            p = live_.back();
            live_.pop_back();
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (!emitting_) {
        if (playing_ && live_.empty()) {
            playing_ = false;
        }
        return;
    }
    playTime_ += seconds;
    rateCarry_ += ratePerSecond * seconds;
    // Whole particles only; the fraction is carried over. At 10 per second and 0.016 s steps, the
    // seventh step reaches 1.12, emits one and keeps 0.12.
    const int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
    if (playTime_ >= duration) {
        if (looping) {
            // Time past the duration is dropped, so one long step gives at most one new burst.
            playTime_ = 0.0f;
            Emit(count);
        } else {
            emitting_ = false;
        }
    }
}

float Particles::VisibleSize(const Particle& p) {
    return p.size * FadeOf(p);
}

glm::vec4 Particles::VisibleColor(const Particle& p) {
    return {p.color.r, p.color.g, p.color.b, p.color.a * FadeOf(p)};
}

void Particles::OnEnable() {
    Drawables::Join(*this);
    if (playOnEnable) {
        Clear();
        Play();
    }
}

void Particles::OnDisable() {
    Drawables::Leave(*this);
    Stop();
    Clear();
}

void Particles::OnUpdate() {
    Simulate(Time::deltaTime());
}

float Particles::NextUnit() {
    // xorshift32
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1 and can index the palette.
    return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 Particles::RandomDirection() {
    const float len = glm::length(direction);
    const glm::vec3 axis =
        transform().rotation() * (len > 0.0f ? direction / len : glm::vec3(0.0f, 1.0f, 0.0f));
    // Uniform over the cone's cap: cos(theta) uniform in [cos(spread), 1].
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    const float cosTheta = 1.0f - NextUnit() * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = NextUnit() * glm::two_pi<float>();
    // A helper nearly parallel to the axis would give a cross product close to zero, which cannot
    // be normalized.
    const glm::vec3 helper =
        std::abs(axis.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

glm::vec3 Particles::RandomOffset() {
    if (radius <= 0.0f) {
        return glm::vec3(0.0f);
    }
    // A direction from the full sphere, at a distance that fills its volume evenly.
    const float z = NextUnit() * 2.0f - 1.0f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float phi = NextUnit() * glm::two_pi<float>();
    // The cube root evens out the volume: a draw of 0.125 lands at half the radius, which encloses
    // an eighth of the sphere.
    return glm::vec3(r * std::cos(phi), z, r * std::sin(phi)) * radius * std::cbrt(NextUnit());
}

}  // namespace engine
