#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenTypes.h"

namespace engine {

// Points a tween travels through, evaluated by progress from 0 (first point) to 1 (last).
// Path tweens give each segment time by its length, so the speed stays even; punches and
// shakes give every segment the same time. Cleared points keep their memory for reuse.
class TweenPath {
public:
    enum class Timing : uint8_t { ByLength, Even };

    void Clear();
    void Add(glm::vec3 point) { points_.push_back(point); }
    // Point 0 is where a path tween starts from; it is known only when the tween starts.
    void SetStart(glm::vec3 point) { points_.front() = point; }
    void Offset(glm::vec3 delta);
    // Call once the points are in place, before Evaluate.
    void Prepare(PathType type, Timing timing);

    [[nodiscard]] const std::vector<glm::vec3>& points() const { return points_; }
    [[nodiscard]] bool empty() const { return points_.empty(); }
    // Progress outside 0..1 is held at the ends.
    [[nodiscard]] glm::vec3 Evaluate(float progress) const;

private:
    [[nodiscard]] glm::vec3 Segment(size_t index, float s) const;
    [[nodiscard]] float SegmentLength(size_t index) const;

    std::vector<glm::vec3> points_;
    std::vector<float> ends_;  // progress at which each segment ends
    PathType type_ = PathType::Linear;
};

}  // namespace engine
