/*
 * Maps progress to a point on a polyline or a Catmull-Rom curve. Prepare turns the segments into
 * ends_, a rising list of shares of the whole; Evaluate finds the segment that holds the progress
 * and rescales it to 0..1 for Segment. Changing the points afterwards leaves ends_ as it was, so
 * their number must not change without another Prepare.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kLengthSamples = 8;

// Runs from p1 at s = 0 to p2 at s = 1; p0 and p3 only shape the bend.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

}  // namespace

void TweenPath::Clear() {
    points_.clear();
    ends_.clear();
}

void TweenPath::Offset(glm::vec3 delta) {
    for (glm::vec3& p : points_) {
        p += delta;
    }
}

void TweenPath::Prepare(PathType type, Timing timing) {
    type_ = type;
    ends_.clear();
    const size_t segments = points_.size() < 2 ? 0 : points_.size() - 1;
    float total = 0.0f;
    for (size_t i = 0; i < segments; ++i) {
        total += timing == Timing::Even ? 1.0f : SegmentLength(i);
        ends_.push_back(total);
    }
    for (float& end : ends_) {
        // Points that all coincide leave nothing to travel: the path stays on them.
        end = total > 0.0f ? end / total : 1.0f;
    }
    if (!ends_.empty()) {
        ends_.back() = 1.0f;
    }
}

glm::vec3 TweenPath::Evaluate(float progress) const {
    if (ends_.empty()) {
        return points_.empty() ? glm::vec3(0.0f) : points_.front();
    }
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Finds the first segment ending at or after p. With ends 0.25 and 1, progress 0.625 falls in
    // the second segment at (0.625 - 0.25) / 0.75 = 0.5.
    const auto it = std::lower_bound(ends_.begin(), ends_.end(), p);
    const size_t index = it == ends_.end() ? ends_.size() - 1 : size_t(it - ends_.begin());
    const float begin = index == 0 ? 0.0f : ends_[index - 1];
    const float span = ends_[index] - begin;
    return Segment(index, span > 0.0f ? (p - begin) / span : 1.0f);
}

glm::vec3 TweenPath::Segment(size_t index, float s) const {
    const glm::vec3 a = points_[index];
    const glm::vec3 b = points_[index + 1];
    if (type_ == PathType::Linear) {
        return a + (b - a) * s;
    }
    // The ends repeat their point, so the curve starts and stops on the path itself.
    const glm::vec3 before = index == 0 ? a : points_[index - 1];
    const glm::vec3 after = index + 2 < points_.size() ? points_[index + 2] : b;
    return CatmullRom(before, a, b, after, s);
}

float TweenPath::SegmentLength(size_t index) const {
    if (type_ == PathType::Linear) {
        return glm::distance(points_[index], points_[index + 1]);
    }
    // A curve is measured as the sum of straight chords between samples, so its length is an
    // approximation.
    float length = 0.0f;
    glm::vec3 previous = points_[index];
    for (int i = 1; i <= kLengthSamples; ++i) {
        const glm::vec3 next = Segment(index, float(i) / kLengthSamples);
        length += glm::distance(previous, next);
        previous = next;
    }
    return length;
}

}  // namespace engine
