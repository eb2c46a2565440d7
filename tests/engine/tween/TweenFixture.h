#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A world with one object, stepped at 60 frames per second.
class TweenTest : public ::testing::Test {
protected:
    // Steps the frames that make up `seconds` of real time.
    void Run(float seconds) {
        const int frames = int(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame);
        }
    }
    TweenManager& manager() { return world.System<TweenManager>(); }

    World world;
    SceneObject& box = world.CreateObject("box");
    Transform& t = box.transform();
};

}  // namespace engine::test
