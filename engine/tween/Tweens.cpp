/*
 * Builds the ready-made tweens and passes group commands on to the tween manager of the current
 * world. The factories go through Property for transforms, or through Custom for values behind a
 * getter and setter; both create a tween in the manager and fill in its record. Shapes that need
 * more, such as jumps, punches, shakes and paths, then add it through the handle. What is set here
 * is the goal; the start value is read when the tween begins, so the extra data has to be in place
 * before that.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Vibration.h"

namespace engine {
namespace {

// Bit i stands for component i, the layout in which TweenValue tests its axes.
constexpr uint8_t kX = 0b001;
constexpr uint8_t kY = 0b010;
constexpr uint8_t kZ = 0b100;

// Looked up on each call rather than kept, so calls follow whichever world is current.
TweenManager& Manager() {
    return World::Current().System<TweenManager>();
}

// OnAxis(5, kY) gives (0, 5, 0, 0). The zeros are never written as long as the same axis is passed
// on as the mask. A mask other than kX or kY ends up in z.
glm::vec4 OnAxis(float value, uint8_t axis) {
    glm::vec4 v(0.0f);
    v[axis == kX ? 0 : axis == kY ? 1 : 2] = value;
    return v;
}

}  // namespace

// Null when the handle finds no record; the helpers below then change nothing and return the
// handle as it came. The pointer leads into the pooled record, so use it at once and do not keep
// it.
TweenValue* Tweens::ValueOf(const TweenHandle& tween) {
    Tween* record = tween.Find().record;
    return record ? &record->value : nullptr;
}

// The target does not receive the value; it is the object the tween is listed under in the pool,
// and null leaves it unlisted. No subject is set, so reading and writing go through the getter and
// setter alone.
TweenHandle Tweens::Custom(Getter getter, Setter setter, TweenShape shape, glm::vec4 to,
                           float duration, const Object* target) {
    TweenManager& manager = Manager();
    const TweenHandle tween = manager.Create(duration);
    Tween& record = manager.pool_[tween.index_];
    manager.pool_.SetTarget(tween.index_, target ? target->id() : ObjectId{});
    record.value.shape = shape;
    record.value.end = to;
    record.value.getter = std::move(getter);
    record.value.setter = std::move(setter);
    return tween;
}

TweenHandle Tweens::Property(Transform& transform, TweenProperty property, TweenShape shape,
                             glm::vec4 to, float duration, uint8_t axes) {
    TweenManager& manager = Manager();
    const TweenHandle tween = manager.Create(duration);
    Tween& record = manager.pool_[tween.index_];
    // The subject comes before SetTarget, which compares the two. Here they are the same object,
    // so one link is enough; the subject gets a link of its own if the target is changed later.
    // The state keeps the transform's address and does not own it.
    manager.Resolve(tween)->subject = &transform;
    manager.pool_.SetTarget(tween.index_, transform.id());
    record.value.property = property;
    record.value.shape = shape;
    record.value.end = to;
    record.value.axes = axes;
    return tween;
}

// Fills the path with offsets, which the Offsets shape adds to the value found at the start. The
// tween must have been created with that shape, or the offsets are not used as such.
TweenHandle Tweens::WithPunch(TweenHandle tween, glm::vec3 punch, int vibrato, float elasticity) {
    if (TweenValue* value = ValueOf(tween)) {
        Vibration::Punch(value->path, punch, vibrato, elasticity);
    }
    return tween;
}

TweenHandle Tweens::WithShake(TweenHandle tween, float duration, glm::vec3 strength, int vibrato,
                              float randomness) {
    if (TweenValue* value = ValueOf(tween)) {
        // For shakes, vibrato counts swings per second: 10 over 0.25 seconds is 2.5, rounded to 3.
        // Values below 1 count as 1, but a very short shake can still round to 0 swings. A punch
        // passes its vibrato on unscaled.
        const int swings = int(std::lround(float(std::max(vibrato, 1)) * duration));
        Vibration::Shake(value->path, strength, swings, randomness);
    }
    return tween;
}

// The hop curve peaks at 1, so jumpPower is the height of each hop in the units of the position.
TweenHandle Tweens::WithJump(TweenHandle tween, float jumpPower, int jumps) {
    if (TweenValue* value = ValueOf(tween)) {
        value->jumpPower = jumpPower;
        value->jumps = std::max(1, jumps);
    }
    return tween;
}

TweenHandle Tweens::Move(Transform& transform, glm::vec3 to, float duration) {
    return Property(transform, TweenProperty::Position, TweenShape::Lerp, glm::vec4(to, 0.0f),
                    duration);
}

// The axis is given twice: once to place the value and once as the mask. A move in x to 5 from (1,
// 2, 3) ends at (5, 2, 3), and a MoveY running at the same time keeps its own component.
TweenHandle Tweens::MoveX(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::Position, TweenShape::Lerp, OnAxis(to, kX), duration,
                    kX);
}

TweenHandle Tweens::MoveY(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::Position, TweenShape::Lerp, OnAxis(to, kY), duration,
                    kY);
}

TweenHandle Tweens::MoveZ(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::Position, TweenShape::Lerp, OnAxis(to, kZ), duration,
                    kZ);
}

TweenHandle Tweens::LocalMove(Transform& transform, glm::vec3 to, float duration) {
    return Property(transform, TweenProperty::LocalPosition, TweenShape::Lerp, glm::vec4(to, 0.0f),
                    duration);
}

TweenHandle Tweens::LocalMoveX(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::LocalPosition, TweenShape::Lerp, OnAxis(to, kX),
                    duration, kX);
}

TweenHandle Tweens::LocalMoveY(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::LocalPosition, TweenShape::Lerp, OnAxis(to, kY),
                    duration, kY);
}

TweenHandle Tweens::LocalMoveZ(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::LocalPosition, TweenShape::Lerp, OnAxis(to, kZ),
                    duration, kZ);
}

// The zero end value is a filler, since the Path shape takes its points from the path. Two
// waypoints make a path of three points, because the place of the start comes first.
TweenHandle Tweens::LocalPath(Transform& transform, std::span<const glm::vec3> waypoints,
                              float duration, PathType type) {
    const TweenHandle tween = Property(transform, TweenProperty::LocalPosition, TweenShape::Path,
                                       glm::vec4(0.0f), duration);
    if (TweenValue* value = ValueOf(tween)) {
        value->pathType = type;
        // A placeholder that Begin overwrites through SetStart; without it the first waypoint
        // would be overwritten instead.
        value->path.Add(glm::vec3(0.0f));  // where the transform is when the tween starts
        for (const glm::vec3& point : waypoints) {
            value->path.Add(point);
        }
    }
    return tween;
}

// From y = 0 to y = 2 with a power of 3 and one jump, linear progress is halfway at y = 1 + 3 = 4.
// The hops follow the world y axis.
TweenHandle Tweens::Jump(Transform& transform, glm::vec3 to, float jumpPower, int jumps,
                         float duration) {
    return WithJump(Property(transform, TweenProperty::Position, TweenShape::Jump,
                             glm::vec4(to, 0.0f), duration),
                    jumpPower, jumps);
}

// Works on the local position, so the hops follow the y axis of the parent's space.
TweenHandle Tweens::LocalJump(Transform& transform, glm::vec3 to, float jumpPower, int jumps,
                              float duration) {
    return WithJump(Property(transform, TweenProperty::LocalPosition, TweenShape::Jump,
                             glm::vec4(to, 0.0f), duration),
                    jumpPower, jumps);
}

// The zero end value is not used by the Offsets shape. The punch moves around the local position
// the transform has when the tween starts.
TweenHandle Tweens::PunchPosition(Transform& transform, glm::vec3 punch, float duration,
                                  int vibrato, float elasticity) {
    return WithPunch(Property(transform, TweenProperty::LocalPosition, TweenShape::Offsets,
                              glm::vec4(0.0f), duration),
                     punch, vibrato, elasticity);
}

// The offsets are added to the scale, not multiplied with it, so the same punch looks stronger on
// a small object.
TweenHandle Tweens::PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                               float elasticity) {
    return WithPunch(Property(transform, TweenProperty::LocalScale, TweenShape::Offsets,
                              glm::vec4(0.0f), duration),
                     punch, vibrato, elasticity);
}

// The punch is in degrees, added to each local euler angle separately.
TweenHandle Tweens::PunchRotation(Transform& transform, glm::vec3 punch, float duration,
                                  int vibrato, float elasticity) {
    return WithPunch(Property(transform, TweenProperty::LocalEulerAngles, TweenShape::Offsets,
                              glm::vec4(0.0f), duration),
                     punch, vibrato, elasticity);
}

// The duration goes in twice, as the length of the tween and to work out the number of swings; the
// two must agree for vibrato to hold as a rate. The count is fixed here and does not follow a
// later change of length.
TweenHandle Tweens::ShakePosition(Transform& transform, float duration, glm::vec3 strength,
                                  int vibrato, float randomness) {
    return WithShake(Property(transform, TweenProperty::LocalPosition, TweenShape::Offsets,
                              glm::vec4(0.0f), duration),
                     duration, strength, vibrato, randomness);
}

TweenHandle Tweens::ShakeRotation(Transform& transform, float duration, glm::vec3 strength,
                                  int vibrato, float randomness) {
    return WithShake(Property(transform, TweenProperty::LocalEulerAngles, TweenShape::Offsets,
                              glm::vec4(0.0f), duration),
                     duration, strength, vibrato, randomness);
}

TweenHandle Tweens::Scale(Transform& transform, float to, float duration) {
    // The explicit vec3 picks the overload below; passing the float on would call this function
    // again without end.
    return Scale(transform, glm::vec3(to), duration);
}

TweenHandle Tweens::Scale(Transform& transform, glm::vec3 to, float duration) {
    return Property(transform, TweenProperty::LocalScale, TweenShape::Lerp, glm::vec4(to, 0.0f),
                    duration);
}

// Masked like the single-axis moves, so ScaleX and ScaleY can run together on one transform.
TweenHandle Tweens::ScaleX(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::LocalScale, TweenShape::Lerp, OnAxis(to, kX),
                    duration, kX);
}

TweenHandle Tweens::ScaleY(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::LocalScale, TweenShape::Lerp, OnAxis(to, kY),
                    duration, kY);
}

TweenHandle Tweens::ScaleZ(Transform& transform, float to, float duration) {
    return Property(transform, TweenProperty::LocalScale, TweenShape::Lerp, OnAxis(to, kZ),
                    duration, kZ);
}

// Lerps the euler angles axis by axis rather than turning along a quaternion arc. From 10 to 350
// on one axis, Fast turns by -20 and FastBeyond360 by +340. The mode has to be set before the
// tween starts, when Begin settles the end angles.
TweenHandle Tweens::Rotate(Transform& transform, glm::vec3 euler, float duration, RotateMode mode) {
    const TweenHandle tween = Property(transform, TweenProperty::EulerAngles, TweenShape::Lerp,
                                       glm::vec4(euler, 0.0f), duration);
    if (TweenValue* value = ValueOf(tween)) {
        value->rotateMode = mode;
    }
    return tween;
}

TweenHandle Tweens::LocalRotate(Transform& transform, glm::vec3 euler, float duration,
                                RotateMode mode) {
    const TweenHandle tween = Property(transform, TweenProperty::LocalEulerAngles, TweenShape::Lerp,
                                       glm::vec4(euler, 0.0f), duration);
    if (TweenValue* value = ValueOf(tween)) {
        value->rotateMode = mode;
    }
    return tween;
}

// The return type is qualified because inside the class the plain name means this function. The
// tween starts with zero length and is bound to no object here.
engine::Sequence Tweens::Sequence() {
    TweenManager& manager = Manager();
    const TweenHandle tween = manager.Create(0.0f);
    TweenState& state = *manager.Resolve(tween);
    state.isSequence = true;
    // A linear ease lets time inside the sequence run evenly, so the steps are shaped by their own
    // eases and not by a second one on top.
    UsePresetEase(state, manager.pool_[tween.index_], Ease::Linear, kDefaultOvershoot, 0.0f);
    return engine::Sequence(tween);
}

// The calls by id reach the manager of the current world; tweens held by another world's manager
// are not touched.
int Tweens::Kill(std::string_view id, bool complete) {
    return Manager().Kill(id, complete);
}
int Tweens::Complete(std::string_view id) {
    return Manager().Complete(id);
}
int Tweens::Pause(std::string_view id) {
    return Manager().Pause(id);
}
int Tweens::Play(std::string_view id) {
    return Manager().Play(id);
}
bool Tweens::IsTweening(std::string_view id) {
    return Manager().IsTweening(id);
}
// The object is taken by reference, so there is no null that could stand for every object; KillAll
// and CompleteAll cover that case.
int Tweens::Kill(const Object& target, bool complete) {
    return Manager().Kill(target, complete);
}
int Tweens::Complete(const Object& target) {
    return Manager().Complete(target);
}
int Tweens::Pause(const Object& target) {
    return Manager().Pause(target);
}
int Tweens::Play(const Object& target) {
    return Manager().Play(target);
}
bool Tweens::IsTweening(const Object& target) {
    return Manager().IsTweening(target);
}
int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}
int Tweens::CompleteAll() {
    return Manager().CompleteAll();
}

}  // namespace engine
