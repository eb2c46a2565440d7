/*
 * Turns a tween's progress into a value and writes it to a transform property or through a setter.
 * Begin runs first: it reads the current value, settles start and end for the shape, and works out
 * what one round changes. Write then computes the value for a progress and round from those stored
 * fields and hands it to Store, which fills in the components the tween does not own. Read serves
 * both Begin and Store, so the two see the property in the same form.
 */
#include "engine/tween/TweenValue.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// The glm constructor takes w first, while the vec4 form keeps it last.
glm::quat ToQuat(glm::vec4 v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

glm::vec4 ToVec4(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The signed difference between two angles, in [-180, 180).
float ShortestTurn(float from, float to) {
    // From 0 to 350: 530 leaves 170, and 170 - 180 = -10. A half turn comes out as -180.
    float d = std::fmod(to - from + 180.0f, 360.0f);
    // fmod keeps the sign of its first argument, so a negative remainder is lifted into [0, 360)
    // before the shift back.
    if (d < 0.0f) {
        d += 360.0f;
    }
    return d - 180.0f;
}

// Height of the hops at progress t: n parabolas, each peaking at 1 halfway.
float Hop(float t, int32_t jumps) {
    // An ease that overshoots can pass 0 or 1; without this the hops would go on beyond the ends.
    if (t <= 0.0f || t >= 1.0f) {
        return 0.0f;
    }
    // With 2 jumps, t = 0.25 gives x = 0.5 and p = 0.5, the top of the first hop; t = 0.5 gives p
    // = 0, the landing between them.
    const float x = t * float(std::max(1, jumps));
    const float p = x - std::floor(x);
    return 4.0f * p * (1.0f - p);
}

Transform& AsTransform(Object* subject) {
    // Property tweens are only ever made on transforms.
    return *static_cast<Transform*>(subject);
}

}  // namespace

bool TweenValue::IsRotation() const {
    return property == TweenProperty::EulerAngles || property == TweenProperty::LocalEulerAngles;
}

// A custom value without a getter falls back on the stored start. Transform values carry 0 in w.
glm::vec4 TweenValue::Read(Object* object) const {
    switch (property) {
        case TweenProperty::Custom:
            return getter ? getter() : start;
        case TweenProperty::Position:
            return glm::vec4(AsTransform(object).position(), 0.0f);
        case TweenProperty::LocalPosition:
            return glm::vec4(AsTransform(object).localPosition(), 0.0f);
        case TweenProperty::LocalScale:
            return glm::vec4(AsTransform(object).localScale(), 0.0f);
        case TweenProperty::EulerAngles:
            return glm::vec4(AsTransform(object).eulerAngles(), 0.0f);
        case TweenProperty::LocalEulerAngles:
            return glm::vec4(AsTransform(object).localEulerAngles(), 0.0f);
    }
    return start;
}

void TweenValue::Store(Object* object, glm::vec4 value) const {
    // The other components are read afresh at each write, so tweens on different axes of one
    // property can run side by side.
    if (axes != kAllAxes) {
        const glm::vec4 current = Read(object);
        for (int i = 0; i < 4; ++i) {
            value[i] = (axes & (1u << i)) != 0 ? value[i] : current[i];
        }
    }
    switch (property) {
        case TweenProperty::Custom:
            if (setter) {
                setter(value);
            }
            return;
        case TweenProperty::Position:
            AsTransform(object).SetPosition(glm::vec3(value));
            return;
        case TweenProperty::LocalPosition:
            AsTransform(object).SetLocalPosition(glm::vec3(value));
            return;
        case TweenProperty::LocalScale:
            AsTransform(object).SetLocalScale(glm::vec3(value));
            return;
        case TweenProperty::EulerAngles:
            AsTransform(object).SetEulerAngles(glm::vec3(value));
            return;
        case TweenProperty::LocalEulerAngles:
            AsTransform(object).SetLocalEulerAngles(glm::vec3(value));
            return;
    }
}

void TweenValue::Begin(Object* object, bool relative, bool from) {
    const glm::vec4 current = Read(object);
    switch (shape) {
        case TweenShape::Path:
            if (relative) {
                path.Offset(glm::vec3(current));
            }
            // Set after the offset, so the path begins exactly at the current value even when it
            // was shifted. This branch and the next return early: `from`, `startGiven` and `axes`
            // play no part in them.
            path.SetStart(glm::vec3(current));
            path.Prepare(pathType, TweenPath::Timing::ByLength);
            change = glm::vec4(path.points().back() - path.points().front(), 0.0f);
            return;
        case TweenShape::Offsets:
            start = current;
            path.Prepare(PathType::Linear, TweenPath::Timing::Even);
            change = glm::vec4(0.0f);
            return;
        case TweenShape::Slerp:
            if (!startGiven) {
                start = current;
            }
            if (relative) {
                // Rotations combine by multiplication; with the start on the left, the given turn
                // is about the start's own axes.
                end = ToVec4(ToQuat(start) * ToQuat(end));
            }
            break;
        case TweenShape::Lerp:
        case TweenShape::Jump:
            if (!startGiven) {
                start = current;
            }
            // A relative angle skips the short way, so an offset of 370 turns by the full 370.
            if (relative) {
                end += start;
            } else if (IsRotation() && rotateMode == RotateMode::Fast) {
                for (int i = 0; i < 3; ++i) {
                    // From 10 to 350 the short turn is -20, so the end becomes -10 and a plain
                    // lerp goes the right way round.
                    end[i] = start[i] + ShortestTurn(start[i], end[i]);
                }
            }
            break;
    }
    // Swapped once the end is absolute: with a current value of 5 and a relative 2, the tween
    // plays from 7 to 5.
    if (from) {
        std::swap(start, end);
    }
    for (int i = 0; i < 4; ++i) {
        if ((axes & (1u << i)) == 0) {
            end[i] = start[i];
        }
    }
    change = end - start;
}

glm::vec4 TweenValue::RoundOffset(int64_t round) const {
    if (round == 0) {
        return glm::vec4(0.0f);
    }
    glm::vec4 offset;
    for (int i = 0; i < 4; ++i) {
        // Multiplied as doubles, so high round numbers lose little. A change of 90 degrees in
        // round 5 gives 450, which is written as 90.
        const double total = double(change[i]) * double(round);
        // Whole turns change nothing, and dropping them keeps endless spins precise.
        offset[i] = float(IsRotation() ? std::fmod(total, 360.0) : total);
    }
    return offset;
}

void TweenValue::Write(Object* object, float t, int64_t round) const {
    switch (shape) {
        case TweenShape::Lerp:
            // mix() lands on the end value exactly at t = 1.
            Store(object, glm::mix(start, end, t) + RoundOffset(round));
            return;
        case TweenShape::Slerp:
            // The round is not used here: rotations by quaternion do not build up over rounds.
            Store(object, ToVec4(glm::slerp(ToQuat(start), ToQuat(end), t)));
            return;
        case TweenShape::Jump: {
            glm::vec4 value = glm::mix(start, end, t) + RoundOffset(round);
            // The hop comes on top of the lerp in y, so jumpPower is the height above the straight
            // line, not above the ground.
            value.y += jumpPower * Hop(t, jumps);
            Store(object, value);
            return;
        }
        case TweenShape::Path:
            Store(object, glm::vec4(path.Evaluate(t), 0.0f) + RoundOffset(round));
            return;
        case TweenShape::Offsets:
            Store(object, start + glm::vec4(path.Evaluate(t), 0.0f));
            return;
    }
}

// Assigning a fresh value also destroys the getter and setter, and with them whatever they
// captured.
void TweenValue::Reset() {
    TweenPath kept = std::move(path);  // its memory serves the next tween of this slot
    *this = TweenValue{};
    path = std::move(kept);
    path.Clear();
}

}  // namespace engine
