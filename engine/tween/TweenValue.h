#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// What a tween writes: a transform property, or a value through a setter.
enum class TweenProperty : uint8_t {
    Custom,
    Position,
    LocalPosition,
    LocalScale,
    EulerAngles,
    LocalEulerAngles,
};

// How the written value follows the eased progress.
enum class TweenShape : uint8_t {
    Lerp,     // start + (end - start) * progress
    Slerp,    // quaternions, the short way
    Jump,     // a lerp plus hops along y
    Path,     // through the path's points
    Offsets,  // the start plus the path's offsets (punches, shakes)
};

// The value side of a tween. Values of every kind travel as vec4 (a quaternion as x, y, z,
// w; a float in x), so one record serves all of them.
struct TweenValue {
    static constexpr uint8_t kAllAxes = 0b1111;

    TweenProperty property = TweenProperty::Custom;
    TweenShape shape = TweenShape::Lerp;
    RotateMode rotateMode = RotateMode::Fast;
    PathType pathType = PathType::Linear;
    uint8_t axes = kAllAxes;  // components written; the others keep their current value
    bool startGiven = false;  // the start was given at creation instead of read when it starts
    int32_t jumps = 1;
    float jumpPower = 0.0f;
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::vec4 change{0.0f};  // what one round adds, for incremental loops
    TweenPath path;
    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;

    // The subject is the transform a property tween writes (custom values have none).
    // When the tween starts: reads the start value and settles the end. `relative` makes the
    // given end an offset from the start; `from` plays from the given value to the current.
    void Begin(Object* subject, bool relative, bool from);
    // Writes the value at eased progress t of the given round (0 unless loops are
    // incremental).
    void Write(Object* subject, float t, int64_t round) const;
    void Reset();

private:
    [[nodiscard]] bool IsRotation() const;
    [[nodiscard]] glm::vec4 Read(Object* subject) const;
    void Store(Object* subject, glm::vec4 value) const;
    [[nodiscard]] glm::vec4 RoundOffset(int64_t round) const;
};

}  // namespace engine
