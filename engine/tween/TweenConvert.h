#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenValue.h"

namespace engine::detail {

// How a value type travels inside a tween (as vec4) and how it is blended.
template <class T>
struct TweenConvert;

template <>
struct TweenConvert<float> {
    static constexpr TweenShape kShape = TweenShape::Lerp;
    static glm::vec4 In(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
    static float Out(const glm::vec4& v) { return v.x; }
};

// Whole numbers move through the values in between and round to the nearest.
template <>
struct TweenConvert<int> {
    static constexpr TweenShape kShape = TweenShape::Lerp;
    static glm::vec4 In(int v) { return {float(v), 0.0f, 0.0f, 0.0f}; }
    static int Out(const glm::vec4& v) { return int(std::lround(v.x)); }
};

template <>
struct TweenConvert<glm::vec2> {
    static constexpr TweenShape kShape = TweenShape::Lerp;
    static glm::vec4 In(glm::vec2 v) { return {v, 0.0f, 0.0f}; }
    static glm::vec2 Out(const glm::vec4& v) { return {v.x, v.y}; }
};

template <>
struct TweenConvert<glm::vec3> {
    static constexpr TweenShape kShape = TweenShape::Lerp;
    static glm::vec4 In(glm::vec3 v) { return {v, 0.0f}; }
    static glm::vec3 Out(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};

// Colours are vec4 (red, green, blue, alpha).
template <>
struct TweenConvert<glm::vec4> {
    static constexpr TweenShape kShape = TweenShape::Lerp;
    static glm::vec4 In(glm::vec4 v) { return v; }
    static glm::vec4 Out(const glm::vec4& v) { return v; }
};

template <>
struct TweenConvert<glm::quat> {
    static constexpr TweenShape kShape = TweenShape::Slerp;
    static glm::vec4 In(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
    static glm::quat Out(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

}  // namespace engine::detail
