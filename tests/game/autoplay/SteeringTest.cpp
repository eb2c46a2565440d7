/*
 * Checks the stick push that walks a character towards a target, given the directions of the
 * camera. The first test turns the push back into ground motion and compares its direction with
 * the straight line to the target, so it does not depend on how the push is computed. The second
 * covers the strength close to the target and the cases that have no direction.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "game/autoplay/Steering.h"

using Main::Scripts::Autoplay::StickToward;

namespace {

// Where a push walks the character on the ground: camera right x push.x + camera forward x
// push.y, the height dropped.
glm::vec2 Walk(glm::vec3 forward, glm::vec3 right, glm::vec2 push) {
    const glm::vec3 motion = right * push.x + forward * push.y;
    // The second component holds world z.
    return {motion.x, motion.z};
}

TEST(SteeringTest, ThePushWalksStraightAtTheTargetWhereverTheCameraLooks) {
    // Gives the tilted forward vectors length 1, as 0.5 + 0.5 = 1.
    const float pitch = std::sqrt(0.5f);
    struct Camera {
        const char* name;
        glm::vec3 forward;
        glm::vec3 right;
    };
    const Camera cameras[] = {
        {"looking north, 45 degrees down", {0, -pitch, pitch}, {1, 0, 0}},
        {"looking east, 45 degrees down", {pitch, -pitch, 0}, {0, 0, -1}},
        {"looking north-west, steep", glm::normalize(glm::vec3(-1, -3, 1)),
         glm::normalize(glm::vec3(1, 0, 1))},
    };
    const glm::vec3 from{2, 0, -3};
    for (const Camera& camera : cameras) {
        for (const glm::vec3 to : {glm::vec3(2, 0, 7), glm::vec3(-8, 0, -3), glm::vec3(6, 1, 1)}) {
            // A tilted camera has a shortened forward on the ground, which the push must make up
            // for. With the first camera and the target 4 right and 4 ahead, forward covers 0.707
            // per unit, so the push is about (0.577, 0.816) and the walk (0.577, 0.577), a true
            // diagonal.
            const glm::vec2 push = StickToward(camera.forward, camera.right, from, to);
            EXPECT_NEAR(glm::length(push), 1.0f, 1e-5f) << camera.name << ": full push far away";
            const glm::vec2 walk = glm::normalize(Walk(camera.forward, camera.right, push));
            const glm::vec2 away = glm::normalize(glm::vec2(to.x - from.x, to.z - from.z));
            EXPECT_NEAR(walk.x, away.x, 1e-4f) << camera.name;
            EXPECT_NEAR(walk.y, away.y, 1e-4f) << camera.name;
        }
    }
}

TEST(SteeringTest, ThePushEasesOffNearTheTargetAndVanishesOnIt) {
    const glm::vec3 forward{0, -std::sqrt(0.5f), std::sqrt(0.5f)};
    const glm::vec3 right{1, 0, 0};
    const glm::vec3 from{0, 0, 0};
    const float near = glm::length(StickToward(forward, right, from, {0.3f, 0, 0}));
    const float nearer = glm::length(StickToward(forward, right, from, {0.05f, 0, 0}));
    EXPECT_LT(near, 1.0f);
    EXPECT_LT(nearer, near);
    EXPECT_GT(nearer, 0.1f) << "never so gentle that the last steps stall";
    // Compared exactly: normalising a zero vector would give NaN, which fails here.
    EXPECT_EQ(StickToward(forward, right, from, from), glm::vec2(0.0f));
    EXPECT_EQ(StickToward({0, -1, 0}, right, from, {0, 0, 5}), glm::vec2(0.0f))
        << "a camera looking straight down along forward has no ground forward";
}

}  // namespace
