/*
 * Exercises the collection and random helpers: a priority-ordered listener list, a bag drawn
 * without replacement, random picks, shuffling, splitting, number parsing and weighted choice.
 * Random results are checked in two ways: by properties that hold for whatever is drawn, such as a
 * range or a unit length, or by setting the same seed twice and comparing. The generator is shared
 * through static calls, so a test that needs a repeatable sequence seeds it first. Listener order
 * is observed by running small coroutines that append to a log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/framework/utils/EnumerableExtensions.h"
#include "game/framework/utils/MarbleBag.h"
#include "game/framework/utils/RandomExtensions.h"
#include "game/framework/utils/SortedEnumerator.h"

namespace {

using namespace Tavo::Corrin;

// The text is taken by value so that the coroutine frame owns it; the log is held by reference and
// must outlive the routine.
engine::Routine Note(std::vector<std::string>& log, std::string text) {
    log.push_back(text);
    co_return;
}

// A taken key pushes the newcomer to the next free one. The second listener at 0 lands on 1, so
// the later request for 1 finds it taken and lands on 2, which gives the keys -5, 0, 1, 2.
TEST(SortedEnumeratorTest, EqualPrioritiesKeepTheirOrderByTakingTheNextFreeKey) {
    SortedEnumerator list;
    EXPECT_TRUE(list.IsNull());
    std::vector<std::string> log;
    list.AddListener([&] { return Note(log, "first at 0"); }, 0);
    list.AddListener([&] { return Note(log, "second at 0"); }, 0);
    list.AddListener([&] { return Note(log, "at -5"); }, -5);
    list.AddListener([&] { return Note(log, "at 1"); }, 1);
    EXPECT_FALSE(list.IsNull());
    EXPECT_EQ(list.Priorities(), (std::vector<int>{-5, 0, 1, 2}));

    engine::World world;
    auto& host = world.CreateObject("host").AddComponent<engine::Component>();
    // The world is not stepped before the log is read, so each routine must have written its entry
    // by the time StartRoutine returns.
    for (const auto& routine : list.GetInvocationList()) {
        host.StartRoutine(routine());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"at -5", "first at 0", "second at 0", "at 1"}));

    list.SetNull();
    EXPECT_TRUE(list.IsNull());
    EXPECT_TRUE(list.GetInvocationList().empty());
}

TEST(MarbleBagTest, EveryMarbleComesOutOnceThenNothing) {
    engine::Random::InitState(7);
    MarbleBag<int> bag({1, 2, 3, 4, 5});
    std::vector<int> drawn;
    // The loop ends on an empty optional, not on a special value, so a marble of 0 would be drawn
    // like the others.
    while (auto marble = bag.PickRandom()) {
        drawn.push_back(*marble);
    }
    // Sorting removes the draw order, so a marble that is missing or drawn twice shows up as a
    // difference.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bag.Count(), 0u);
    EXPECT_FALSE(bag.PickRandom().has_value());
}

TEST(EnumerableExtensionsTest, RandomItemOfNothingFailsWithItsMessage) {
    const std::vector<int> list;
    const std::array<int, 0> array{};
    try {
        (void)EnumerableExtensions::RandomItem(list);
        // Reached only when nothing was thrown; FAIL also leaves the test at once.
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot select a random item from an empty list");
    }
    try {
        (void)EnumerableExtensions::RandomItem(array);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot select a random item from an empty array");
    }
    // No seed is needed, since each of the three items satisfies the check.
    const std::array<int, 3> three{4, 5, 6};
    const int item = EnumerableExtensions::RandomItem(three);
    EXPECT_TRUE(item >= 4 && item <= 6);
}

TEST(EnumerableExtensionsTest, ShuffleKeepsEveryItemAndFollowsTheSeed) {
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) {
        items[static_cast<size_t>(i)] = i;
    }
    engine::Random::InitState(3);
    std::vector<int> first = items;
    EnumerableExtensions::Shuffle(first);
    // Setting the same seed again restarts the sequence, so the second shuffle must repeat the
    // first.
    engine::Random::InitState(3);
    std::vector<int> again = items;
    EnumerableExtensions::Shuffle(again);
    EXPECT_EQ(first, again);
    // Guards against a shuffle that does nothing, which would pass the other two comparisons.
    EXPECT_NE(first, items);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items);
}

// Adjacent separators keep the empty piece between them. The parsers return the fallback unless
// the whole text is a number: "7.5" is not cut to 7, "1,5" is not cut to 1, and 99999999999 does
// not fit a 32-bit int.
TEST(EnumerableExtensionsTest, SplitAndParse) {
    EXPECT_EQ(EnumerableExtensions::SplitString("a,b,,c", ','),
              (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(EnumerableExtensions::SplitString("", ','), std::vector<std::string>{""});
    EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float(" 1.5 ", -1.0f), 1.5f);
    EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float("-0.25", -1.0f), -0.25f);
    EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float("1,5", -1.0f), -1.0f);
    EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float("abc", -1.0f), -1.0f);
    EXPECT_EQ(EnumerableExtensions::Parse_Int("+42", -1), 42);
    EXPECT_EQ(EnumerableExtensions::Parse_Int("-7", -1), -7);
    EXPECT_EQ(EnumerableExtensions::Parse_Int("7.5", -1), -1);
    EXPECT_EQ(EnumerableExtensions::Parse_Int("99999999999", -1), -1);
    EXPECT_EQ(EnumerableExtensions::Parse_Int("", -1), -1);
}

TEST(RandomExtensionsTest, ChancesAndWeightsHoldAtTheirBounds) {
    engine::Random::InitState(11);
    // Repeated because a wrong comparison at a bound could slip through a single draw: a chance of
    // 0 must fail and a chance equal to the maximum must succeed each time.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(RandomExtensions::TestChance(0, 100));
        EXPECT_TRUE(RandomExtensions::TestChance(100, 100));
        EXPECT_EQ(RandomExtensions::GetWeightedRandomItem<std::string>({"never", "always", "nope"},
                                                                       {0, 5, 0}),
                  "always");
    }
    // With a total weight of zero there is nothing to draw from, and the first item is the
    // expected answer.
    EXPECT_EQ(RandomExtensions::GetWeightedRandomItem<std::string>({"first", "second"}, {0, 0}),
              "first");
}

TEST(RandomExtensionsTest, DirectionsPositionsAndNames) {
    engine::Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 dir = RandomExtensions::GetRandomDir();
        EXPECT_NEAR(glm::length(dir), 1.0f, 1e-4f);
        EXPECT_EQ(dir.z, 0.0f);
        const glm::vec3 flat = RandomExtensions::GetRandomDirXZ();
        EXPECT_NEAR(glm::length(flat), 1.0f, 1e-4f);
        EXPECT_EQ(flat.y, 0.0f);
        // Both corners have z = 2, so the result must keep exactly that depth.
        const glm::vec3 p =
            RandomExtensions::GetRandomPositionWithinRectangle({0, 0, 2}, {4, 3, 2});
        EXPECT_TRUE(p.x >= 0 && p.x <= 4 && p.y >= 0 && p.y <= 3 && p.z == 2);
        const std::string name = RandomExtensions::GetRandomName(true);
        // Stops the test before the indexing below could run off a short name: a space, an initial
        // and a dot need three characters, plus at least one for the name itself.
        ASSERT_GE(name.size(), 4u);
        EXPECT_EQ(name[name.size() - 3], ' ');
        // The cast matters because isupper is undefined for negative char values.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[name.size() - 2])));
        EXPECT_EQ(name.back(), '.');
    }
    EXPECT_EQ(RandomExtensions::GetRandomName(false).find(' '), std::string::npos);
    EXPECT_FALSE(RandomExtensions::GetRandomCityName().empty());
}

}  // namespace
