/*
 * Adds buttons to the debug button system of a real World, presses them by label or by id, and
 * steps the world to see when their actions run. A press only queues the action, so the press
 * counters change in world.Step and not in Press itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/debug/DebugButtons.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Owner : public engine::Component {};

class DebugButtonsTest : public ::testing::Test {
protected:
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& b : buttons.buttons()) {
            labels.push_back(b.label);
        }
        return labels;
    }

    engine::World world;
    // Must stay below world: members are initialised in order, and this initialiser already calls
    // into it.
    engine::DebugButtons& buttons = world.System<engine::DebugButtons>();
};

TEST_F(DebugButtonsTest, ListedByPriorityThenInTheOrderAdded) {
    buttons.Add("Debug Button", 3, [] {});
    buttons.Add("Get Money", 0, [] {});
    buttons.Add("Debug Button", 2, [] {});
    buttons.Add("Second zero", 0, [] {});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Get Money", "Second zero", "Debug Button",
                                                  "Debug Button"}));
    // The two equal labels cannot show which came first, so the priority at index 2 proves that 2
    // sorts before 3.
    EXPECT_EQ(buttons.buttons()[2].priority, 2);
}

TEST_F(DebugButtonsTest, APressRunsOnceInTheNextFrame) {
    int presses = 0;
    buttons.Add("Get Money", 0, [&] { ++presses; });
    EXPECT_TRUE(buttons.Press("Get Money"));
    EXPECT_FALSE(buttons.Press("Missing"));
    EXPECT_EQ(presses, 0);
    world.Step(kFrame);
    EXPECT_EQ(presses, 1);
    world.Step(kFrame);
    EXPECT_EQ(presses, 1);
}

TEST_F(DebugButtonsTest, AButtonGoesAwayWithItsOwnerOrWhenRemoved) {
    int presses = 0;
    auto& object = world.CreateObject("player");
    auto& owner = object.AddComponent<Owner>();
    buttons.Add(
        "Owned", 0, [&] { ++presses; }, &owner);
    const uint64_t loose = buttons.Add("Loose", 1, [&] { ++presses; });

    buttons.Press("Owned");
    world.Destroy(object);
    world.Step(kFrame);  // the press runs before the owner goes at the end of this frame
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Loose"}));
    EXPECT_FALSE(buttons.Press("Owned"));

    buttons.Press(loose);
    // Removal comes after the press but before the frame, so the queued press is dropped and the
    // count stays at 1.
    buttons.Remove(loose);
    world.Step(kFrame);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(buttons.buttons().empty());
}

TEST_F(DebugButtonsTest, AnActionMayRemoveItsOwnButton) {
    // Declared ahead of Add because the action captures it by reference. The action reads it
    // during Step, when it already holds the id that Add returned.
    uint64_t id = 0;
    int presses = 0;
    id = buttons.Add("Once", 0, [&] {
        ++presses;
        buttons.Remove(id);
    });
    buttons.Press(id);
    world.Step(kFrame);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(buttons.buttons().empty());
}

}  // namespace
