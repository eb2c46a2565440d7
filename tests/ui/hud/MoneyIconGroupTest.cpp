/*
 * Builds a small world with three money icons under one group and checks the flight that Init
 * starts: the icons switch on, travel to a shared target, switch off and return to their places
 * while the target punches. The fixture's constructor builds the objects and wires the target
 * between BeginBuild and EndBuild, and the tests then move time on by stepping the world in fixed
 * frames. One test calls Init twice to see that landing listeners do not pile up.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ui/MoneyIconAnimations.h"
#include "game/ui/MoneyIconGroup.h"

namespace {

using Tavo::Corrin::MoneyIconAnimations;
using Tavo::Corrin::MoneyIconGroup;
constexpr float kFrame = 1.0f / 60.0f;

class MoneyIconGroupTest : public ::testing::Test {
protected:
    MoneyIconGroupTest() {
        world.BeginBuild();
        target = &world.CreateObject("Counter").transform();
        target->SetPosition({0.0f, 900.0f, 0.0f});
        auto& groupObject = world.CreateObject("Icons");
        for (int i = 0; i < 3; ++i) {
            auto& icon = world.CreateObject("Icon" + std::to_string(i), &groupObject.transform());
            icon.transform().SetPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            icons.push_back(&icon.AddComponent<MoneyIconAnimations>());
            // The icons start switched off, so finding them active after Init proves that Init
            // turned them on.
            icon.SetActive(false);
        }
        group = &groupObject.AddComponent<MoneyIconGroup>();
        group->target = *target;
        world.EndBuild();
    }
    // Steps whole frames until the summed time reaches the span, so a span that is no multiple of
    // 1/60 s is rounded up to the next frame.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Step(kFrame);
        }
    }

    engine::World world;
    engine::Transform* target = nullptr;
    std::vector<MoneyIconAnimations*> icons;
    MoneyIconGroup* group = nullptr;
};

TEST_F(MoneyIconGroupTest, TheGroupTakesItsChildrenAndGivesThemItsTarget) {
    ASSERT_EQ(group->anims.size(), 3u);
    for (const auto& icon : group->anims) {
        EXPECT_EQ(icon->target.get(), target);
    }
}

TEST_F(MoneyIconGroupTest, EachIconFliesToTheTargetWhichPunchesThenEverythingSettles) {
    group->Init();
    for (MoneyIconAnimations* icon : icons) {
        EXPECT_TRUE(icon->sceneObject().activeSelf());
    }
    // Without a money counter in the scene the flight takes the counter's default 1.5 s.
    Seconds(1.4f);
    EXPECT_TRUE(icons[0]->sceneObject().activeSelf());
    // This brings the total to about 1.55 s, just past the 1.5 s landing, so the target's punch is
    // still running when it is checked below.
    Seconds(0.15f);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FALSE(icons[i]->sceneObject().activeSelf()) << i;
        // Hidden, it waits where it started for the next Init.
        EXPECT_EQ(icons[i]->transform().position(),
                  glm::vec3(100.0f * static_cast<float>(i), 0, 0));
    }
    EXPECT_TRUE(engine::Tweens::IsTweening(*target));
    Seconds(1.0f);
    // The comparison is exact, so the punch has to hand back the original scale and not a value
    // close to it.
    EXPECT_EQ(target->localScale(), glm::vec3(1.0f));
}

TEST_F(MoneyIconGroupTest, AnotherInitReplacesTheLandingListenersInsteadOfAddingOnes) {
    group->Init();
    group->Init();
    for (MoneyIconAnimations* icon : icons) {
        EXPECT_EQ(icon->onComplete.subscriberCount(), 1u);
    }
}

}  // namespace
