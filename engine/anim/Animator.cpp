/*
 * Keeps an animator's parameters in a list searched by name hash, along with the clock of the
 * state being played. The string accessors hash the name and pass it along for the log, the
 * integer ones pass an empty name, and both rely on Find to check hash and type. Setting a trigger
 * also queues this animator with AnimatorSystem, which later calls ClearTriggersAtEndOfFrame. Play
 * and CrossFade restart the state clock, OnUpdate advances it, and crossFadeWeight derives the
 * blend from it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::AddParameter(std::string name, AnimatorParameterType type, double defaultValue) {
    const int32_t id = StringToHash(name);
    const auto same = [id](const AnimatorParameter& p) { return p.nameHash == id; };
    // Matching is by hash alone, so a different name that happens to hash alike is refused too;
    // the warning prints both names.
    if (auto it = std::find_if(parameters_.begin(), parameters_.end(), same);
        it != parameters_.end()) {
        spdlog::warn("Animator of '{}': parameter '{}' is already declared as '{}'",
                     sceneObject().name(), name, it->name);
        return;
    }
    AnimatorParameter& p = parameters_.emplace_back();
    p.name = std::move(name);
    p.nameHash = id;
    p.type = type;
    // The default goes into both number fields, and Find's type check decides which one is used:
    // 2.7 declared as Int reads back as 2.
    p.floatValue = static_cast<float>(defaultValue);
    p.intValue = static_cast<int32_t>(defaultValue);
    // A trigger starts clear whatever the default, because only SetTriggerValue queues the
    // end-of-frame reset that would clear it.
    p.boolValue = type != AnimatorParameterType::Trigger && defaultValue != 0.0;
}

// Records the hash as it answers, which is why warned_ is mutable. Missing and wrong-type warnings
// share the list, so a hash gets one or the other, not both.
bool Animator::FirstWarning(int32_t id) const {
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) {
        return false;
    }
    warned_.push_back(id);
    return true;
}

const AnimatorParameter* Animator::Find(int32_t id, AnimatorParameterType type,
                                        std::string_view name) const {
    for (const AnimatorParameter& p : parameters_) {
        if (p.nameHash != id) {
            continue;
        }
        if (p.type == type) {
            return &p;
        }
        if (FirstWarning(id)) {
            spdlog::warn("Parameter '{}' is a {}, not a {}.", p.name, ToString(p.type),
                         ToString(type));
        }
        return nullptr;
    }
    if (FirstWarning(id)) {
        if (name.empty()) {
            spdlog::warn("Parameter 'hash {}' does not exist.", id);
        } else {
            spdlog::warn("Parameter '{}' does not exist.", name);
        }
    }
    return nullptr;
}

// as_const selects the const overload; without it this would call itself forever. Casting const
// away is allowed because this object is not const here.
AnimatorParameter* Animator::Find(int32_t id, AnimatorParameterType type, std::string_view name) {
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(id, type, name));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Float, name)) {
        p->floatValue = value;
    }
}

void Animator::SetFloat(int32_t id, float value) {
    if (AnimatorParameter* p = Find(id, AnimatorParameterType::Float, {})) {
        p->floatValue = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Float, name);
    return p ? p->floatValue : 0.0f;
}

float Animator::GetFloat(int32_t id) const {
    const AnimatorParameter* p = Find(id, AnimatorParameterType::Float, {});
    return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Int, name)) {
        p->intValue = value;
    }
}

void Animator::SetInteger(int32_t id, int32_t value) {
    if (AnimatorParameter* p = Find(id, AnimatorParameterType::Int, {})) {
        p->intValue = value;
    }
}

int32_t Animator::GetInteger(std::string_view name) const {
    const AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Int, name);
    return p ? p->intValue : 0;
}

int32_t Animator::GetInteger(int32_t id) const {
    const AnimatorParameter* p = Find(id, AnimatorParameterType::Int, {});
    return p ? p->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Bool, name)) {
        p->boolValue = value;
    }
}

void Animator::SetBool(int32_t id, bool value) {
    if (AnimatorParameter* p = Find(id, AnimatorParameterType::Bool, {})) {
        p->boolValue = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Bool, name);
    return p && p->boolValue;
}

bool Animator::GetBool(int32_t id) const {
    const AnimatorParameter* p = Find(id, AnimatorParameterType::Bool, {});
    return p && p->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
    SetTriggerValue(StringToHash(name), name, true);
}

void Animator::SetTrigger(int32_t id) {
    SetTriggerValue(id, {}, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetTriggerValue(StringToHash(name), name, false);
}

void Animator::ResetTrigger(int32_t id) {
    SetTriggerValue(id, {}, false);
}

bool Animator::GetTrigger(std::string_view name) const {
    const AnimatorParameter* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name);
    return p && p->boolValue;
}

bool Animator::GetTrigger(int32_t id) const {
    const AnimatorParameter* p = Find(id, AnimatorParameterType::Trigger, {});
    return p && p->boolValue;
}

bool Animator::ConsumeTrigger(int32_t id) {
    AnimatorParameter* p = Find(id, AnimatorParameterType::Trigger, {});
    return p && std::exchange(p->boolValue, false);
}

void Animator::SetTriggerValue(int32_t id, std::string_view name, bool value) {
    AnimatorParameter* p = Find(id, AnimatorParameterType::Trigger, name);
    if (!p) {
        return;
    }
    p->boolValue = value;
    // One queue entry covers all triggers of this animator for the frame. ResetTrigger leaves the
    // entry queued; the later clearing then finds the value already false.
    if (value && !triggerResetQueued_) {
        sceneObject().world().System<AnimatorSystem>().QueueTriggerReset(*this);
        triggerResetQueued_ = true;
    }
}

void Animator::ClearTriggersAtEndOfFrame() {
    for (AnimatorParameter& p : parameters_) {
        if (p.type == AnimatorParameterType::Trigger) {
            p.boolValue = false;
        }
    }
    // Lets the next set queue again; left true, later triggers would stay set until consumed or
    // reset.
    triggerResetQueued_ = false;
}

void Animator::Play(std::string stateName) {
    if (stateName == currentState_) {
        return;
    }
    currentState_ = std::move(stateName);
    // With no previous state and a zero duration, crossFadeWeight returns 1 at once.
    previousState_.clear();
    stateTime_ = 0.0f;
    crossFadeDuration_ = 0.0f;
}

// A fade begun during another keeps only the latest pair: from A to B and then to C, B becomes the
// previous state and A is dropped. A negative duration counts as 0, an immediate switch.
void Animator::CrossFade(std::string stateName, float duration) {
    if (stateName == currentState_) {
        return;
    }
    previousState_ = std::exchange(currentState_, std::move(stateName));
    stateTime_ = 0.0f;
    crossFadeDuration_ = std::max(0.0f, duration);
}

float Animator::crossFadeWeight() const {
    // 0.1 s into a 0.4 s fade gives 0.25; a zero duration skips the division and counts as
    // finished.
    return crossFadeDuration_ > 0.0f ? std::min(1.0f, stateTime_ / crossFadeDuration_) : 1.0f;
}

void Animator::OnUpdate() {
    // A negative speed runs the clock back, but not below 0.
    stateTime_ = std::max(0.0f, stateTime_ + Time::deltaTime() * speed);
}

}  // namespace engine
