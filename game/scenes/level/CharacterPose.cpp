/*
 * Each late update turns animator triggers and parameters into a wanted pose and eases the drawn
 * pose towards it. OnLateUpdate advances the clocks, lets ReadTriggers pick the mode, asks Target
 * for the joint angles, moves pose_ part of the way there and hands it to Apply, which writes the
 * rig's transforms. Triggers are read before Target so that a new mode shapes the same frame. The
 * mode, its age, the walking share and the step phase persist between frames, so a new mode bends
 * the current pose instead of snapping to another.
 */
#include "game/scenes/level/CharacterPose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Main::Scripts::Models {
namespace {

using engine::Animator;
using Mode = CharacterPose::Mode;

constexpr int32_t kSpeed = Animator::StringToHash("Speed");
constexpr int32_t kMagnet = Animator::StringToHash("MagnetExist");
// ReadTriggers goes through the whole table without stopping at a hit, so when several triggers
// are set in one frame the lowest entry wins: Drive beats idle.
constexpr std::array<std::pair<int32_t, Mode>, 9> kTriggers{{
    {Animator::StringToHash("idle"), Mode::Ground},
    {Animator::StringToHash("bicycle"), Mode::Bicycle},
    {Animator::StringToHash("roller"), Mode::Roller},
    {Animator::StringToHash("hoverboard"), Mode::Hoverboard},
    {Animator::StringToHash("Parachute"), Mode::Parachute},
    {Animator::StringToHash("Fall"), Mode::Landing},
    {Animator::StringToHash("Run"), Mode::Run},
    {Animator::StringToHash("Jump"), Mode::Jump},
    {Animator::StringToHash("Drive"), Mode::Drive},
}};

// Poses that are over after a while hand back to standing.
constexpr float kLandingSeconds = 0.6f;
constexpr float kJumpSeconds = 0.8f;
// How fast the drawn pose follows the wanted one (per second).
constexpr float kBlendRate = 18.0f;
constexpr float kWalkBlendRate = 8.0f;
constexpr float kTurn = glm::two_pi<float>();

// Takes cycles, not radians: Wave(0.25) is 1 and Wave(0.75) is -1.
float Wave(float turns) {
    return std::sin(kTurn * turns);
}

// Rigid legs that swing lift the feet; lowering the hips keeps them on the ground.
float HipDropFor(float swingDegrees, float legLength) {
    // For a swing of 32 degrees and a leg of 0.675 this is -(1 - 0.848) * 0.675, about -0.10.
    // Cosine is even, so forward and backward swings drop the hips alike.
    return -(1.0f - std::cos(glm::radians(swingDegrees))) * legLength;
}

}  // namespace

void CharacterPose::OnCreate() {
    animator_ = sceneObject().GetComponentInParent<Animator>();
}

void CharacterPose::SetMode(Mode mode) {
    // The age restarts even if the mode is unchanged, so a second Jump trigger in mid-jump gives a
    // full new jump time.
    mode_ = mode;
    modeTime_ = 0.0f;
}

void CharacterPose::ReadTriggers(Animator& animator) {
    for (const auto& [trigger, mode] : kTriggers) {
        if (animator.ConsumeTrigger(trigger)) {
            SetMode(mode);
        }
    }
    // Checked after the triggers: a mode set just now has age 0 and cannot expire in the same
    // frame. Modes not named here hold until a trigger replaces them.
    if ((mode_ == Mode::Landing && modeTime_ > kLandingSeconds) ||
        (mode_ == Mode::Jump && modeTime_ > kJumpSeconds)) {
        SetMode(Mode::Ground);
    }
}

// Advances walk_ and phase_ as well as computing angles, so it must run once per frame. Joints
// that a mode leaves alone stay at 0, the straight pose.
CharacterPose::Pose CharacterPose::Target(float speed, bool magnet, float seconds) {
    Pose p;
    const float legLength = hipHeight * 0.9f;
    const float breath = Wave(time_ * 0.35f);
    switch (mode_) {
        case Mode::Ground:
        case Mode::Run: {
            const bool running = mode_ == Mode::Run;
            const float wanted = running ? 1.0f : std::clamp(speed, 0.0f, 1.0f);
            // The cap at 1 stops a long frame from overshooting: 0.25 s * 8 would otherwise move
            // twice the gap.
            walk_ += (wanted - walk_) * std::min(1.0f, seconds * kWalkBlendRate);
            // Speed counts up to 1.5 here but only to 1 in walk_, so above 1 the stride stays the
            // same and the steps quicken, from 2.2 to at most 2.55 cycles per second.
            const float stepsPerSecond =
                running ? 2.6f : 1.5f + 0.7f * std::clamp(speed, 0.0f, 1.5f);
            // Adding up the phase, rather than deriving it from time_, keeps the legs from jumping
            // when the step rate changes.
            phase_ += seconds * stepsPerSecond * std::max(walk_, 0.05f);
            const float swing = Wave(phase_) * (running ? 40.0f : 32.0f) * walk_;
            p.leftLegX = swing;
            p.rightLegX = -swing;
            p.leftArmX = -swing * 0.9f;
            p.rightArmX = swing * 0.9f;
            p.lean = (running ? 12.0f : 6.0f) * walk_;
            p.hipsY = HipDropFor(swing, legLength) + 0.012f * breath * (1.0f - walk_);
            // Standing, the arms hang a little away from the body and sway with the breath.
            const float rest = (5.0f + 2.0f * breath) * (1.0f - walk_) + 4.0f * walk_;
            p.leftArmZ = -rest;
            p.rightArmZ = rest;
            break;
        }
        case Mode::Bicycle: {
            phase_ += seconds * (0.6f + 1.2f * std::clamp(speed, 0.0f, 1.0f));
            p.hipsY = -0.45f;
            p.lean = 22.0f;
            // The legs are half a cycle apart, each moving between -80 and -30 degrees.
            p.leftLegX = -55.0f + 25.0f * Wave(phase_);
            p.rightLegX = -55.0f - 25.0f * Wave(phase_);
            p.leftArmX = p.rightArmX = -72.0f;
            break;
        }
        case Mode::Roller: {
            phase_ += seconds * (0.4f + 0.8f * std::clamp(speed, 0.0f, 1.0f));
            const float push = Wave(phase_);
            p.hipsY = 0.1f;
            p.lean = 16.0f;
            // The clamps let one leg push at a time: a push of 0.5 puts the left leg out by 9
            // degrees and leaves the right at 0.
            p.leftLegZ = -18.0f * std::max(0.0f, push);
            p.rightLegZ = 18.0f * std::max(0.0f, -push);
            p.leftArmX = -30.0f * push;
            p.rightArmX = 30.0f * push;
            p.leftArmZ = -20.0f;
            p.rightArmZ = 20.0f;
            break;
        }
        case Mode::Hoverboard:
            p.hipsY = -0.05f + 0.02f * breath;
            p.lean = 6.0f;
            p.leftLegZ = -12.0f;
            p.rightLegZ = 12.0f;
            p.leftArmZ = -58.0f + 6.0f * breath;
            p.rightArmZ = 58.0f - 6.0f * breath;
            break;
        case Mode::Parachute:
            p.leftArmZ = -162.0f;
            p.rightArmZ = 162.0f;
            p.leftLegX = 8.0f * Wave(time_ * 0.7f);
            p.rightLegX = -8.0f * Wave(time_ * 0.7f);
            break;
        case Mode::Landing:
            p.hipsY = -0.12f;
            p.lean = 14.0f;
            p.leftLegZ = -10.0f;
            p.rightLegZ = 10.0f;
            p.leftArmZ = -70.0f;
            p.rightArmZ = 70.0f;
            break;
        case Mode::Jump:
            p.leftLegX = p.rightLegX = -40.0f;
            p.leftArmZ = -150.0f;
            p.rightArmZ = 150.0f;
            break;
        case Mode::Drive:
            p.hipsY = -0.3f;
            p.leftLegX = p.rightLegX = -85.0f;
            p.leftArmX = p.rightArmX = -70.0f;
            break;
    }
    // Has to follow the switch, because it overwrites the right arm's swing set there.
    if (magnet && (mode_ == Mode::Ground || mode_ == Mode::Run)) {
        p.rightArmX = -100.0f;
        p.rightArmZ = 0.0f;
    }
    return p;
}

void CharacterPose::Apply(const Pose& pose) const {
    const auto turn = [](const engine::Ref<engine::Transform>& joint, float x, float z) {
        // An empty joint reference is skipped, so a partly filled rig can still be posed.
        if (engine::Transform* t = joint.get()) {
            t->SetLocalRotation(engine::Transform::FromEuler({x, 0.0f, z}));
        }
    };
    if (engine::Transform* hips = rig.hips.get()) {
        hips->SetLocalPosition({0.0f, hipHeight + pose.hipsY, 0.0f});
    }
    turn(rig.torso, pose.lean, 0.0f);
    turn(rig.leftLeg, pose.leftLegX, pose.leftLegZ);
    turn(rig.rightLeg, pose.rightLegX, pose.rightLegZ);
    turn(rig.leftArm, pose.leftArmX, pose.leftArmZ);
    turn(rig.rightArm, pose.rightArmX, pose.rightArmZ);
}

void CharacterPose::OnLateUpdate() {
    Animator* animator = animator_.get();
    const float seconds = engine::Time::deltaTime();
    time_ += seconds;
    modeTime_ += seconds;
    float speed = 0.0f;
    bool magnet = false;
    // With no animator, speed is 0, the magnet is off and the current mode is kept.
    if (animator) {
        ReadTriggers(*animator);
        speed = animator->GetFloat(kSpeed);
        magnet = animator->GetBool(kMagnet);
    }
    const Pose target = Target(speed, magnet, seconds);
    // At 60 frames per second this is 18 / 60 = 0.3 of the remaining gap per frame.
    const float k = std::min(1.0f, seconds * kBlendRate);
    const auto follow = [k](float& value, float wanted) { value += (wanted - value) * k; };
    // Every field of Pose needs its own line here; one left out would never leave its starting
    // value.
    follow(pose_.hipsY, target.hipsY);
    follow(pose_.lean, target.lean);
    follow(pose_.leftLegX, target.leftLegX);
    follow(pose_.leftLegZ, target.leftLegZ);
    follow(pose_.rightLegX, target.rightLegX);
    follow(pose_.rightLegZ, target.rightLegZ);
    follow(pose_.leftArmX, target.leftArmX);
    follow(pose_.leftArmZ, target.leftArmZ);
    follow(pose_.rightArmX, target.rightArmX);
    follow(pose_.rightArmZ, target.rightArmZ);
    Apply(pose_);
}

}  // namespace Main::Scripts::Models
