/*
 * Checks a chain of links that grows on a timer, trails an anchor, can be cut at an index and can
 * play a scale wave. The fixture gives the handler an anchor and a recipe for links, and counts
 * its list updates in raised. After the first link of a batch the others arrive only as frames
 * pass, so tests start something and then step the world with Seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/player/CollectibleStackHandler.h"
#include "game/player/StackObject.h"

namespace {

using Main::Scripts::CollectibleStackHandler;
using Main::Scripts::CollectWay;
using Main::Scripts::StackObject;

constexpr float kFrame = 1.0f / 60.0f;

class CollectibleStackHandlerTest : public ::testing::Test {
protected:
    CollectibleStackHandlerTest() {
        anchor.transform().SetPosition({2.0f, 0.0f, 3.0f});
        handler.initTransform = &anchor.transform();
        handler.stackObject = {
            "Link", [](engine::SceneObject& root) {
                // The model is a child of its own because the wave scales the model holder and not
                // the link's root.
                auto& model = root.world().CreateObject("Model", &root.transform());
                root.AddComponent<StackObject>().modelHolder = &model.transform();
            }};
        updates = handler.OnStackListUpdated.Subscribe([this] { ++raised; });
    }

    void Seconds(float seconds) {
        // The added half rounds to the nearest frame: 0.05 s divided by the frame time may come
        // out just under 3, which the cast alone would cut to 2.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }
    size_t Count() const { return handler.stackList.size(); }
    // Fills the chain at once, without the pause between links.
    void Fill(int links) {
        // Allows one pause of 0.08 s per link and a little more. Six links get 0.53 s, and the
        // last of them is due after five pauses, at 0.4 s.
        handler.AddCollectableAsync(links);
        Seconds(0.08f * static_cast<float>(links) + 0.05f);
    }

    // Must stay above the two references, which are initialized from it in the order of
    // declaration.
    engine::World world;
    engine::SceneObject& anchor = world.CreateObject("Anchor");
    CollectibleStackHandler& handler =
        world.CreateObject("Handler").AddComponent<CollectibleStackHandler>();
    int raised = 0;
    // Declared last, so it is destroyed first, while the handler it listens to still exists.
    engine::Subscription updates;
};

TEST_F(CollectibleStackHandlerTest, EveryWayHasItsUnitVector) {
    const std::vector<std::pair<CollectWay, glm::vec3>> cases{
        {CollectWay::up, {0, 1, 0}},      {CollectWay::back, {0, 0, -1}},
        {CollectWay::forward, {0, 0, 1}}, {CollectWay::left, {-1, 0, 0}},
        {CollectWay::right, {1, 0, 0}},
    };
    for (const auto& [way, vector] : cases) {
        handler.CollectWay = way;
        // The vector is derived from the chosen way, so it is assigned anew after each change.
        handler.AssignWayVector();
        EXPECT_EQ(handler.wayVector, vector) << static_cast<int>(way);
    }
}

TEST_F(CollectibleStackHandlerTest, FiveLinksTakeFourTenthsOfRealTimeEvenWhilePaused) {
    // Scaled time stands still at 0, so the links can arrive only if their pauses are counted in
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    handler.AddCollectableAsync(5);
    EXPECT_EQ(Count(), 1u);  // the first link comes at once
    Seconds(0.3f);
    // The pauses ending at about 0.08, 0.16 and 0.24 s have each added a link to the first one;
    // the fifth is due at about 0.32 s.
    EXPECT_EQ(Count(), 4u);
    EXPECT_TRUE(handler.asyncCoroutine);
    Seconds(0.12f);
    EXPECT_EQ(Count(), 5u);
    EXPECT_FALSE(handler.asyncCoroutine);
    // The first link starts on the anchor; each later one where the last one was.
    EXPECT_EQ(handler.stackList[0]->transform().position(), anchor.transform().position());
    for (size_t i = 0; i < Count(); ++i) {
        EXPECT_EQ(handler.stackList[i]->stackIndex(), static_cast<int32_t>(i));
    }
    // The scale is shared by the whole program and would otherwise stay at 0 for later tests.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CollectibleStackHandlerTest, ASecondBatchCancelsTheRestOfTheFirst) {
    handler.AddCollectableAsync(10);
    Seconds(0.1f);  // two links of the first batch
    ASSERT_EQ(Count(), 2u);
    handler.AddCollectableAsync(2);
    Seconds(1.0f);
    // Two links from each batch. Without the cancel, the other eight of the first would also fit
    // into this second and make twelve.
    EXPECT_EQ(Count(), 4u);
}

TEST_F(CollectibleStackHandlerTest, RemovingFromIndexThreeOfSixKeepsThreeAndReindexes) {
    Fill(6);
    ASSERT_EQ(Count(), 6u);
    // Kept before the cut, since the list no longer leads to these links afterwards.
    std::vector<engine::Ref<StackObject>> taken(handler.stackList.begin() + 3,
                                                handler.stackList.end());
    // Reset so that only updates from the removal count, not those from filling the chain.
    raised = 0;
    handler.RemoveAtFromGivenIndexOfList(3);
    EXPECT_EQ(Count(), 3u);
    // One update for each link taken off, at indices 3, 4 and 5.
    EXPECT_EQ(raised, 3);
    for (size_t i = 0; i < Count(); ++i) {
        EXPECT_EQ(handler.stackList[i]->stackIndex(), static_cast<int32_t>(i));
    }
    world.Step(kFrame);
    // Taken off the chain, not destroyed.
    for (const auto& link : taken) {
        EXPECT_TRUE(link);
    }
}

TEST_F(CollectibleStackHandlerTest, RemovingTheLastIndexDestroysItAndBeyondItNothing) {
    Fill(3);
    engine::Ref<StackObject> last = handler.stackList.back();
    raised = 0;
    // Index 5 lies beyond the three links, so nothing changes and no update is raised. Index 2 is
    // the last link, and this one is destroyed, while a cut further down only takes links off the
    // chain.
    handler.RemoveAtFromGivenIndexOfList(5);
    EXPECT_EQ(Count(), 3u);
    EXPECT_EQ(raised, 0);
    handler.RemoveAtFromGivenIndexOfList(2);
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(raised, 1);
    world.Step(kFrame);
    EXPECT_FALSE(last);
}

TEST_F(CollectibleStackHandlerTest, RemovingFromTheMiddleOfABatchStopsItButKeepsItsHandle) {
    handler.AddCollectableAsync(10);
    Seconds(0.3f);
    const size_t before = Count();
    handler.RemoveAtFromGivenIndexOfList(static_cast<int32_t>(before) - 1);
    // A set handle is no proof that a batch is running: another half second adds no link.
    EXPECT_TRUE(handler.asyncCoroutine);
    Seconds(0.5f);
    EXPECT_EQ(Count(), before - 1);
}

TEST_F(CollectibleStackHandlerTest, RemovingAtAnIndexDestroysThatLink) {
    Fill(4);
    engine::Ref<StackObject> second = handler.stackList[1];
    handler.RemoveAtGivenIndexOfList(1);
    ASSERT_EQ(Count(), 3u);
    // The link that was third has moved down to index 1 and carries that number now.
    EXPECT_EQ(handler.stackList[1]->stackIndex(), 1);
    world.Step(kFrame);
    EXPECT_FALSE(second);
}

TEST_F(CollectibleStackHandlerTest, TheWaveStartsAtTheTopAndReachesTheBottomLast) {
    Fill(10);
    const auto scaleOf = [this](size_t i) {
        return handler.stackList[i]->modelHolder->localScale().x;
    };
    // Ten links at 15 per second: the bottom link starts 9/15 = 0.6 s after the top one.
    handler.DoMexicanWave();
    // The checks fall at 0.05, 0.55, 0.65 and 1.15 s. The bottom link is untouched at the first
    // two, larger at the third and back to 1 at the last.
    Seconds(0.05f);
    EXPECT_GT(scaleOf(9), 1.0f);
    EXPECT_EQ(scaleOf(0), 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(scaleOf(0), 1.0f);
    Seconds(0.1f);
    EXPECT_GT(scaleOf(0), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(9), 1.0f);
}

TEST_F(CollectibleStackHandlerTest, TheWavePlaysAfterABatchWhenSwitchedOn) {
    handler.isMexicanWaveOn = true;
    handler.AddCollectableAsync(2);
    // The batch of two is done after about 0.16 s, so by now the wave has just begun at the top
    // link, index 1.
    Seconds(0.2f);
    EXPECT_GT(handler.stackList[1]->modelHolder->localScale().x, 1.0f);
}

TEST_F(CollectibleStackHandlerTest, LinksTrailTheAnchorAtTheirDistance) {
    handler.CollectWay = CollectWay::back;
    handler.AssignWayVector();
    Fill(3);
    anchor.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The links approach their places over time; five seconds bring them within the tolerance.
    Seconds(5.0f);
    for (size_t i = 0; i < Count(); ++i) {
        // Each link settles 1.2 behind the one before it. The third, with i = 2, ends at z = -2.4,
        // which LastCollectablePos has to match.
        const glm::vec3 expected{10.0f, 0.0f, -1.2f * static_cast<float>(i)};
        const glm::vec3 at = handler.stackList[i]->transform().position();
        EXPECT_NEAR(glm::distance(at, expected), 0.0f, 1e-3f) << i;
    }
    EXPECT_NEAR(glm::distance(handler.LastCollectablePos(), glm::vec3(10.0f, 0.0f, -2.4f)), 0.0f,
                1e-3f);
}

}  // namespace
