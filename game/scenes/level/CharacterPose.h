#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Main::Scripts::Models {

// Poses a character model procedurally from the first animator on its object or above it:
// the float "Speed" blends standing (a gentle breathing idle) into walking, with the step
// rate rising with speed; the bool "MagnetExist" holds the right arm up with the magnet;
// the triggers switch the whole pose: "idle" back to the ground, "bicycle" (pedalling),
// "roller" (skating), "hoverboard" (riding stance), "Parachute" (hanging under the
// canopy), "Fall" (the landing crouch, then standing), "Run", "Jump" (then standing) and
// "Drive" (seated). Poses blend into each other over a few frames.
class CharacterPose final : public engine::Component {
public:
    enum class Mode { Ground, Bicycle, Roller, Hoverboard, Parachute, Landing, Run, Jump, Drive };

    // The moving parts, children of the model (set by the model builder).
    struct Rig {
        engine::Ref<engine::Transform> hips;  // everything above the model's origin
        engine::Ref<engine::Transform> torso;
        engine::Ref<engine::Transform> leftArm;
        engine::Ref<engine::Transform> rightArm;
        engine::Ref<engine::Transform> leftLeg;
        engine::Ref<engine::Transform> rightLeg;
    };
    Rig rig;
    float hipHeight = 0.75f;  // the hips' rest height above the model's origin

    [[nodiscard]] Mode mode() const { return mode_; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    // Joint angles in degrees (x swings forward and back, z out to the side) and the hips'
    // offset from their rest height.
    struct Pose {
        float hipsY = 0.0f;
        float lean = 0.0f;
        float leftLegX = 0.0f;
        float leftLegZ = 0.0f;
        float rightLegX = 0.0f;
        float rightLegZ = 0.0f;
        float leftArmX = 0.0f;
        float leftArmZ = 0.0f;
        float rightArmX = 0.0f;
        float rightArmZ = 0.0f;
    };

    void ReadTriggers(engine::Animator& animator);
    void SetMode(Mode mode);
    [[nodiscard]] Pose Target(float speed, bool magnet, float seconds);
    void Apply(const Pose& pose) const;

    engine::Ref<engine::Animator> animator_;
    Mode mode_ = Mode::Ground;
    Pose pose_;
    float modeTime_ = 0.0f;
    float walk_ = 0.0f;   // smoothed 0..1 share of walking
    float phase_ = 0.0f;  // of the step cycle, in turns
    float time_ = 0.0f;
};

}  // namespace Main::Scripts::Models
