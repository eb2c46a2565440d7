#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A key of a Curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbouring keys; before the first key
// and after the last it holds their values. Scene data uses it for custom easings.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    // Straight from (0, 0) to (1, 1).
    [[nodiscard]] static Curve Linear();
    // From (0, 0) to (1, 1), flat at both ends.
    [[nodiscard]] static Curve EaseInOut();

    // Keeps the keys ordered by time.
    void AddKey(Keyframe key);
    void Clear() { keys_.clear(); }
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    [[nodiscard]] bool empty() const { return keys_.empty(); }
    // 0 when the curve has no keys.
    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
