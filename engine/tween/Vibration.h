#pragma once

#include <glm/glm.hpp>

namespace engine {

class TweenPath;

// Fills a path with the offsets of a punch or a shake: it starts and ends at zero and swings
// with shrinking strength in between.
class Vibration {
public:
    // Out to `punch`, then `vibrato` swings back and forth; backward swings are scaled by
    // `elasticity` (0: never behind the start, 1: as far behind as ahead).
    static void Punch(TweenPath& path, glm::vec3 punch, int vibrato, float elasticity);
    // `swings` random offsets up to `strength` on each axis; each one heads roughly opposite
    // to the last, turned by up to `randomness` degrees. Draws from engine::Random.
    static void Shake(TweenPath& path, glm::vec3 strength, int swings, float randomness);
};

}  // namespace engine
