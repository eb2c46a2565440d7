#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/core/Component.h"

namespace engine {

// Named parameters that game code sets and the renderer's procedural poses read, plus the
// name of the state being played. Parameters are addressed by name or by the hash of the
// name. Only declared parameters exist: setting one that is not declared (or has another
// type) logs a warning once per name and is ignored; getting it returns 0 / false.
//
// A trigger stays set until it is consumed (ConsumeTrigger, by the pose code) or reset,
// and at the latest until the end of the frame in which it was set, after rendering: so
// every trigger is seen by one render and none lingers into later frames. One set between
// frames lasts until the end of the next frame.
class Animator : public Component {
public:
    // 32-bit FNV-1a of the name: stable across runs and builds, usable at compile time.
    [[nodiscard]] static constexpr int32_t StringToHash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return static_cast<int32_t>(hash);
    }

    // Playback speed of stateTime.
    float speed = 1.0f;

    // Declares a parameter; defaultValue is converted to its type (non-zero is true). A
    // second parameter with the same name is refused with a warning.
    void AddParameter(std::string name, AnimatorParameterType type, double defaultValue = 0.0);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    [[nodiscard]] int32_t GetInteger(std::string_view name) const;
    [[nodiscard]] int32_t GetInteger(int32_t id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(int32_t id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    [[nodiscard]] bool GetTrigger(std::string_view name) const;
    [[nodiscard]] bool GetTrigger(int32_t id) const;
    // True once per SetTrigger: returns whether the trigger is set and clears it.
    bool ConsumeTrigger(int32_t id);

    [[nodiscard]] int parameterCount() const { return static_cast<int>(parameters_.size()); }
    [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // Switches to a state at once. Playing the current state again changes nothing.
    void Play(std::string stateName);
    // Switches to a state, blending from the current one over duration seconds of stateTime.
    void CrossFade(std::string stateName, float duration);
    [[nodiscard]] const std::string& currentState() const { return currentState_; }
    // Seconds in the current state, advanced by speed while the animator is enabled.
    [[nodiscard]] float stateTime() const { return stateTime_; }
    [[nodiscard]] const std::string& previousState() const { return previousState_; }
    // How far the blend from previousState has gone: 0 at its start, 1 when done.
    [[nodiscard]] float crossFadeWeight() const;

protected:
    void OnUpdate() override;

private:
    friend class AnimatorSystem;

    // The parameter with this hash and type, or null after a warning that names it (by
    // name when the caller has it, else by hash).
    AnimatorParameter* Find(int32_t id, AnimatorParameterType type, std::string_view name);
    const AnimatorParameter* Find(int32_t id, AnimatorParameterType type,
                                  std::string_view name) const;
    [[nodiscard]] bool FirstWarning(int32_t id) const;
    void SetTriggerValue(int32_t id, std::string_view name, bool value);
    void ClearTriggersAtEndOfFrame();

    std::vector<AnimatorParameter> parameters_;
    // Hashes already warned about, so a per-frame call logs once.
    mutable std::vector<int32_t> warned_;
    bool triggerResetQueued_ = false;
    std::string currentState_;
    std::string previousState_;
    float stateTime_ = 0.0f;
    float crossFadeDuration_ = 0.0f;
};

}  // namespace engine
