/*
 * Computes a virtual camera's pose in stages: follow the target, turn towards the aim, then add
 * noise. The first two write the object's transform, while the noise goes only into state_, so the
 * shake never feeds into the next frame's damping. Enabling takes a fresh serial before joining
 * the camera system, which breaks ties by it.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// -ln(0.01): the damping closes 99% of the gap in positionDamping seconds.
constexpr float kDampingRate = 4.60517f;

}  // namespace

void VirtualCamera::OnCreate() {
    // Seeded from the engine's random source, so a seeded run shakes the same way.
    for (uint32_t& seed : noiseSeeds_) {
        seed = Random::NextUInt();
    }
    state_ = {transform().position(), transform().rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    CameraSystem& cameras = sceneObject().world().System<CameraSystem>();
    activationSerial_ = cameras.NextActivationSerial();
    cameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    sceneObject().world().System<CameraSystem>().Remove(*this);
}

void VirtualCamera::UpdateState(float deltaTime, bool snap) {
    Transform& t = transform();
    if (const Transform* target = follow.get()) {
        const glm::vec3 goal = target->position() + followOffset;
        glm::vec3 position = goal;
        if (!snap && positionDamping > 0.0f) {
            // Exponential decay makes the result independent of frame rate for a still target:
            // with damping 1, two steps of 0.5 s each leave 10% of the gap, together the same 1%
            // as one step of 1 s.
            const float closed = 1.0f - std::exp(-kDampingRate * deltaTime / positionDamping);
            position = glm::mix(t.position(), goal, closed);
        }
        t.SetPosition(position);
    }
    if (const Transform* aim = lookAt.get()) {
        // Aims after the move, from this frame's position.
        t.LookAt(aim->position() + lookAtOffset);
    }

    // Summing scaled steps lets the frequency change mid-shake without a jump in the noise.
    noiseTime_ += deltaTime * noise.frequency * noise.frequencyGain;
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    if (noise.amplitudeGain == 0.0f) {
        state_ = {position, rotation, fieldOfView};
        return;
    }
    const glm::vec3 shift = noise.positionAmplitude * noise.amplitudeGain * NoiseAt(0);
    // Channels 0 to 2 drive the shift and 3 to 5 the turn, each with its own seed.
    const glm::vec3 turn = noise.rotationAmplitude * noise.amplitudeGain * NoiseAt(3);
    state_ = {position + rotation * shift, rotation * Transform::FromEuler(turn), fieldOfView};
}

glm::vec3 VirtualCamera::NoiseAt(int firstChannel) const {
    const auto at = [this](int channel) {
        return PerlinNoise::Sample(noiseSeeds_[static_cast<size_t>(channel)], noiseTime_);
    };
    return {at(firstChannel), at(firstChannel + 1), at(firstChannel + 2)};
}

}  // namespace engine
