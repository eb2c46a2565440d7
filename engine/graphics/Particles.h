#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/DrawableSlot.h"
#include "engine/graphics/Particle.h"

namespace engine {

// A small particle effect simulated on the CPU in every run, so gameplay can ask whether it
// is still playing even without a window. Play() emits a burst of `count` at once and, with
// a rate, more over `duration` seconds; particles fly from the object's position in a cone
// around `direction`, fall under gravity and shrink and fade before they die. The renderer
// draws them as small round quads facing the camera.
class Particles final : public Component, public DrawableSlot {
public:
    Particles();

    // --- emission ---
    int count = 12;              // burst on Play
    float ratePerSecond = 0.0f;  // more particles while playing
    float duration = 1.0f;       // seconds one play lasts
    bool looping = false;        // plays again when the duration is over, until Stop
    bool playOnEnable = true;    // a pooled effect plays each time its object is switched on
    int maxParticles = 64;       // live particles beyond this are not emitted

    // --- each particle ---
    glm::vec4 color{1.0f};
    std::vector<glm::vec4> palette;  // when not empty, each particle takes one of these instead
    float speed = 3.0f;
    float speedJitter = 0.4f;  // up to this fraction of the speed is taken off at random
    float lifetime = 0.8f;
    float gravity = 6.0f;  // downward acceleration in units per second squared
    float size = 0.15f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // in the object's space
    float spreadDegrees = 35.0f;            // half-angle of the cone around direction
    float radius = 0.0f;                    // particles start anywhere within this distance
    // 0 draws round particles; a printable character draws that letter of the game's font
    // instead ('$' for bursts of money).
    char glyph = 0;

    void Play();
    // Stops emitting; particles already out live on.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Emits n particles now, whether or not the effect is playing.
    void Emit(int n);
    // Advances the effect; OnUpdate calls it with the frame's game time.
    void Simulate(float seconds);

    // From Play until Stop, or until a play that does not loop is over and its particles died.
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    [[nodiscard]] bool isAlive() const { return !live_.empty(); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return live_; }

    // A particle's drawn size and colour: it shrinks to nothing and fades over the last part
    // of its life.
    [[nodiscard]] static float VisibleSize(const Particle& p);
    [[nodiscard]] static glm::vec4 VisibleColor(const Particle& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    [[nodiscard]] float NextUnit();  // [0, 1)
    [[nodiscard]] glm::vec3 RandomDirection();
    [[nodiscard]] glm::vec3 RandomOffset();

    std::vector<Particle> live_;
    float playTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    uint32_t random_;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
