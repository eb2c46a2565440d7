#pragma once

#include <cstdint>

namespace engine {

// How a looping tween starts its next round.
enum class LoopType : uint8_t {
    Restart,      // from the start again
    Yoyo,         // every second round plays backwards
    Incremental,  // each round continues from where the last one ended
};

// How a rotation tween reaches its euler angles.
enum class RotateMode : uint8_t {
    Fast,           // the short way round on every axis (0 -> 350 turns by -10)
    FastBeyond360,  // the euler values themselves, so turns of 360 and more play out
};

// How a path tween goes through its waypoints.
enum class PathType : uint8_t {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

}  // namespace engine
