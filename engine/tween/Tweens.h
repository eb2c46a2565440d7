#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenConvert.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Object;
class Transform;

// The tweens of the current world. Every builder returns a handle whose settings chain; the
// tween starts playing in the frame it is created, reading its start value then (after any
// delay). Durations are seconds.
//
// Value tweens write through a setter: small callables (a lambda capturing a pointer or
// two) are stored without allocating. Give the object they write to as the target, so the
// tween dies with it. Types: float, int, glm::vec2, glm::vec3, glm::vec4 (colours) and
// glm::quat.
class Tweens {
public:
    // --- values ---
    template <class Getter, class Setter>
    static TweenHandle To(Getter getter, Setter setter,
                          std::decay_t<std::invoke_result_t<Getter>> to, float duration,
                          const Object* target = nullptr);
    // From `from` to `to`, handing each value to onValue(float).
    template <class OnValue>
    static TweenHandle Float(float from, float to, float duration, OnValue onValue,
                             const Object* target = nullptr);
    // Hops of a vec2 or vec3 value along its y to `to` (as `Jump` below).
    template <class Getter, class Setter>
    static TweenHandle ToJump(Getter getter, Setter setter,
                              std::decay_t<std::invoke_result_t<Getter>> to, float jumpPower,
                              int jumps, float duration, const Object* target = nullptr);
    // A punch of a vec2 or vec3 value (as `PunchPosition` below).
    template <class Getter, class Setter>
    static TweenHandle ToPunch(Getter getter, Setter setter,
                               std::decay_t<std::invoke_result_t<Getter>> punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f,
                               const Object* target = nullptr);

    // --- transforms (each tween targets its transform) ---
    static TweenHandle Move(Transform& transform, glm::vec3 to, float duration);
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    static TweenHandle LocalMove(Transform& transform, glm::vec3 to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float to, float duration);
    // Through the waypoints (local positions) from where the transform is, at an even speed.
    static TweenHandle LocalPath(Transform& transform, std::span<const glm::vec3> waypoints,
                                 float duration, PathType type = PathType::Linear);
    // To `to` in `jumps` hops, each rising `jumpPower` above the straight line between the
    // ends. Jump moves the world position (up is world up), LocalJump the local one.
    static TweenHandle Jump(Transform& transform, glm::vec3 to, float jumpPower, int jumps,
                            float duration);
    static TweenHandle LocalJump(Transform& transform, glm::vec3 to, float jumpPower, int jumps,
                                 float duration);
    // Out by `punch` and back, swinging `vibrato` times; backward swings are scaled by
    // `elasticity` (0..1). Ends where it started. Local position, scale, local euler degrees.
    static TweenHandle PunchPosition(Transform& transform, glm::vec3 punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& transform, glm::vec3 punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform& transform, glm::vec3 punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    // Random swings up to `strength` per axis that fade out, `vibrato` per second, each
    // turned up to `randomness` degrees from the opposite of the last. Ends where it started.
    static TweenHandle ShakePosition(Transform& transform, float duration,
                                     glm::vec3 strength = glm::vec3(1.0f), int vibrato = 10,
                                     float randomness = 90.0f);
    static TweenHandle ShakeRotation(Transform& transform, float duration,
                                     glm::vec3 strength = glm::vec3(90.0f), int vibrato = 10,
                                     float randomness = 90.0f);
    static TweenHandle Scale(Transform& transform, float to, float duration);
    static TweenHandle Scale(Transform& transform, glm::vec3 to, float duration);
    static TweenHandle ScaleX(Transform& transform, float to, float duration);
    static TweenHandle ScaleY(Transform& transform, float to, float duration);
    static TweenHandle ScaleZ(Transform& transform, float to, float duration);
    // To euler degrees (world rotation, or local).
    static TweenHandle Rotate(Transform& transform, glm::vec3 euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& transform, glm::vec3 euler, float duration,
                                   RotateMode mode = RotateMode::Fast);

    [[nodiscard]] static engine::Sequence Sequence();

    // --- control of the tweens that play on their own (see TweenManager) ---
    static int Kill(std::string_view id, bool complete = false);
    static int Complete(std::string_view id);
    static int Pause(std::string_view id);
    static int Play(std::string_view id);
    [[nodiscard]] static bool IsTweening(std::string_view id);
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    [[nodiscard]] static bool IsTweening(const Object& target);
    static int KillAll(bool complete = false);
    static int CompleteAll();

private:
    using Getter = std::function<glm::vec4()>;
    using Setter = std::function<void(const glm::vec4&)>;

    // A tween of a value reached through the getter and setter.
    static TweenHandle Custom(Getter getter, Setter setter, TweenShape shape, glm::vec4 to,
                              float duration, const Object* target);
    // A tween of a transform property.
    static TweenHandle Property(Transform& transform, TweenProperty property, TweenShape shape,
                                glm::vec4 to, float duration, uint8_t axes = TweenValue::kAllAxes);
    static TweenHandle WithPunch(TweenHandle tween, glm::vec3 punch, int vibrato, float elasticity);
    static TweenHandle WithShake(TweenHandle tween, float duration, glm::vec3 strength, int vibrato,
                                 float randomness);
    static TweenHandle WithJump(TweenHandle tween, float jumpPower, int jumps);
    [[nodiscard]] static TweenValue* ValueOf(const TweenHandle& tween);

    template <class T, class G, class S>
    static TweenHandle Adapt(G getter, S setter, TweenShape shape, T to, float duration,
                             const Object* target) {
        using Convert = detail::TweenConvert<T>;
        return Custom([g = std::move(getter)] { return Convert::In(g()); },
                      [s = std::move(setter)](const glm::vec4& v) { s(Convert::Out(v)); }, shape,
                      Convert::In(to), duration, target);
    }
};

template <class G, class S>
TweenHandle Tweens::To(G getter, S setter, std::decay_t<std::invoke_result_t<G>> to, float duration,
                       const Object* target) {
    using T = std::decay_t<std::invoke_result_t<G>>;
    return Adapt<T>(std::move(getter), std::move(setter), detail::TweenConvert<T>::kShape, to,
                    duration, target);
}

template <class OnValue>
TweenHandle Tweens::Float(float from, float to, float duration, OnValue onValue,
                          const Object* target) {
    TweenHandle tween = Custom(
        nullptr, [f = std::move(onValue)](const glm::vec4& v) { f(v.x); }, TweenShape::Lerp,
        glm::vec4(to, 0.0f, 0.0f, 0.0f), duration, target);
    if (TweenValue* value = ValueOf(tween)) {
        value->startGiven = true;
        value->start = glm::vec4(from, 0.0f, 0.0f, 0.0f);
    }
    return tween;
}

template <class G, class S>
TweenHandle Tweens::ToJump(G getter, S setter, std::decay_t<std::invoke_result_t<G>> to,
                           float jumpPower, int jumps, float duration, const Object* target) {
    using T = std::decay_t<std::invoke_result_t<G>>;
    static_assert(std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>);
    return WithJump(
        Adapt<T>(std::move(getter), std::move(setter), TweenShape::Jump, to, duration, target),
        jumpPower, jumps);
}

template <class G, class S>
TweenHandle Tweens::ToPunch(G getter, S setter, std::decay_t<std::invoke_result_t<G>> punch,
                            float duration, int vibrato, float elasticity, const Object* target) {
    using T = std::decay_t<std::invoke_result_t<G>>;
    static_assert(std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>);
    return WithPunch(Adapt<T>(std::move(getter), std::move(setter), TweenShape::Offsets, T(0.0f),
                              duration, target),
                     glm::vec3(detail::TweenConvert<T>::In(punch)), vibrato, elasticity);
}

}  // namespace engine
