#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// One framing of the scene. The camera brain shows the enabled virtual camera of highest
// priority on an active object, blending from the previous one; switching a virtual camera
// on takes the view, switching it off gives it back.
//
// While it is shown it places its own object: at the follow target's position plus
// followOffset (a world-space offset), turned to look at the lookAt target. Without a
// follow target it stays where its transform is; without a lookAt target it keeps its
// transform's rotation. Noise shakes the shown pose, not the object.
class VirtualCamera final : public Component {
public:
    // A smooth random shake. The gains scale the amplitudes and the speed of the shake;
    // amplitude gain 0 turns it off.
    struct Noise {
        float amplitudeGain = 0.0f;
        float frequencyGain = 1.0f;
        // At gain 1: world units along the camera's own axes, and degrees about them.
        glm::vec3 positionAmplitude{0.1f};
        glm::vec3 rotationAmplitude{1.5f, 1.5f, 0.5f};
        // Direction changes per second at frequency gain 1.
        float frequency = 1.0f;
    };

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    // Where it looks, from the lookAt target's position (world space): a point ahead of a
    // character leaves more of the screen to what lies ahead.
    glm::vec3 lookAtOffset{0.0f};
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    // Seconds to close nearly all (99%) of the gap to the follow position; 0 sticks to it.
    float positionDamping = 0.0f;
    Noise noise;

    // The pose produced by the last update, noise included.
    [[nodiscard]] const CameraPose& state() const { return state_; }
    // Counts up each time a virtual camera is enabled: among equal priorities the most
    // recently enabled one wins.
    [[nodiscard]] uint64_t activationSerial() const { return activationSerial_; }

    // Moves the camera for this frame. snap: jump to the follow position without damping
    // (the camera has just been put on screen).
    void UpdateState(float deltaTime, bool snap);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] glm::vec3 NoiseAt(int firstChannel) const;

    CameraPose state_;
    uint64_t activationSerial_ = 0;
    std::array<uint32_t, 6> noiseSeeds_{};
    float noiseTime_ = 0.0f;
};

}  // namespace engine
