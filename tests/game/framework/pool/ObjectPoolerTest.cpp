/*
 * Pools of prefab copies are built by loading a one-object level, and the tests then check what
 * the pooler hands out, takes back and adds. Every template counts its own instantiations, so the
 * counts tell a reused object from a newly made one, while the queue sizes tell how many are
 * waiting. Build has to run first, because it loads the level and returns the pooler's instance.
 * Growth is spread over time, so those tests step the world in small frames and look at the counts
 * in between.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/ObjectPooler.h"

namespace {

using Tavo::Corrin::ObjectPooler;
// Two of these frames make up the 0.02 s between the steps of a top-up.
constexpr float kFrame = 0.01f;

bool Near(glm::vec3 a, glm::vec3 b) {
    // Rotated vectors pick up rounding errors, so positions and directions match within a distance
    // of 0.0001 instead of exactly.
    return glm::length(a - b) < 1e-4f;
}

class ObjectPoolerTest : public ::testing::Test {
protected:
    engine::Prefab Template(const std::string& name) {
        // The prefab's build function runs once per copy, so built[name] is the number of copies
        // ever made, whether they are queued or handed out.
        return {name, [this, name](engine::SceneObject&) { ++built[name]; }};
    }

    // A scene with a pooler made of these definitions (tag, size).
    ObjectPooler& Build(std::vector<std::pair<std::string, int32_t>> definitions) {
        // The definitions are captured by value because the scene builder is stored and run by the
        // load, not here.
        world.scenes().Register("Level", [this, definitions](engine::Scene&) {
            auto& pooler = world.CreateObject("Pooler").AddComponent<ObjectPooler>();
            for (const auto& [tag, size] : definitions) {
                // Pools is filled after AddComponent has returned, so the pooler can read its
                // definitions only later in the load; the tests find the queues ready without a
                // step.
                pooler.Pools.push_back({tag, Template(tag), size});
            }
        });
        world.scenes().LoadSceneNow("Level");
        return *ObjectPooler::Instance();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }
    size_t Queued(ObjectPooler& pooler, const std::string& tag) {
        // at() throws for an unknown tag, where operator[] would quietly add an empty queue and
        // change the pooler under test.
        return pooler.PoolDictionary.at(tag).size();
    }

    engine::World world;
    std::map<std::string, int> built;
};

TEST_F(ObjectPoolerTest, EveryDefinitionStartsAsInactiveCopiesUnderThePooler) {
    ObjectPooler& pooler = Build({{"Money", 3}, {"MoneyParticle", 2}, {"MoneyIcon", 4}});
    EXPECT_EQ(built,
              (std::map<std::string, int>{{"Money", 3}, {"MoneyParticle", 2}, {"MoneyIcon", 4}}));
    for (const auto& [tag, queue] : pooler.PoolDictionary) {
        for (const auto& object : queue) {
            EXPECT_FALSE(object->activeSelf()) << tag;
            EXPECT_EQ(object->transform().parent(), &pooler.transform()) << tag;
        }
    }
}

TEST_F(ObjectPoolerTest, AnEmptyMoneyPoolMakesOneMoreNoteAndStaysEmpty) {
    ObjectPooler& pooler = Build({{"Money", 0}, {"MoneyParticle", 0}});
    auto& parent = world.CreateObject("stack").transform();
    engine::SceneObject* note = pooler.SpawnMoney(parent);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->activeInHierarchy());
    // With no copy waiting, one is made and handed straight out: one built, none queued.
    EXPECT_EQ(Queued(pooler, "Money"), 0u);
    EXPECT_EQ(built["Money"], 1);
    EXPECT_NE(pooler.SpawnFromPoolMoneyParticle(), nullptr);
}

TEST_F(ObjectPoolerTest, AGivenBackNoteIsParkedUnscaledAndLastInLine) {
    ObjectPooler& pooler = Build({{"Money", 2}, {"MoneyParticle", 1}});
    engine::SceneObject* a = pooler.SpawnFromPoolMoney();
    engine::SceneObject* b = pooler.SpawnFromPoolMoney();
    b->transform().SetLocalScale(glm::vec3(0.3f));
    // Both notes are out, so the queue is empty; giving back b and then a fixes the order of the
    // next two takes as b, a. The 0.3 scale must be back at 1 by then.
    pooler.ReAddToMoneyPool(b->transform());
    pooler.ReAddToMoneyPool(a->transform());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(Near(b->transform().localScale(), glm::vec3(1.0f)));
    EXPECT_EQ(pooler.SpawnFromPoolMoney(), b);
    EXPECT_EQ(pooler.SpawnFromPoolMoney(), a);
    // Still the two copies from the start: the later takes reused the returned notes.
    EXPECT_EQ(built["Money"], 2);
}

TEST_F(ObjectPoolerTest, AGivenBackNoteFinishesItsFlightFirst) {
    ObjectPooler& pooler = Build({{"Money", 1}, {"MoneyParticle", 1}});
    engine::Transform& note = pooler.SpawnFromPoolMoney()->transform();
    engine::Tweens::Move(note, {4, 0, 0}, 1.0f);
    // Ten frames are 0.1 s of a 1 s move, so the note is still in flight when it is given back.
    // The return must complete the move, leaving the note at x = 4 with no tween to drag it about
    // after it is reused.
    Frames(10);
    pooler.ReAddToMoneyPool(note);
    EXPECT_TRUE(Near(note.position(), {4, 0, 0}));
    EXPECT_FALSE(engine::Tweens::IsTweening(note));
}

TEST_F(ObjectPoolerTest, ALowTaggedPoolStartsOneTopUpAtATime) {
    ObjectPooler& pooler = Build({{"Money", 1}, {"MoneyParticle", 1}, {"MoneyIcon", 99}});
    engine::LogCapture capture;
    pooler.SpawnFromPool("MoneyIcon");
    EXPECT_TRUE(pooler.isBeginToInitToPool);
    // The flag is still set from the first take, so this one must not start a second top-up; the
    // log below holds just one start and one end.
    pooler.SpawnFromPool("MoneyIcon");
    Frames(10);
    EXPECT_FALSE(pooler.isBeginToInitToPool);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"initpool", "initpool ended"}));
    EXPECT_EQ(built["MoneyIcon"], 99 + 99);
    // A top-up adds every definition's own size again, not only that of the tag that ran low:
    // Money goes from 1 to 2.
    EXPECT_EQ(built["Money"], 2);
    // 99 at the start plus 99 added, less the two handed out, leaves 196.
    EXPECT_EQ(Queued(pooler, "MoneyIcon"), 99u + 99u - 2u);
}

TEST_F(ObjectPoolerTest, ATopUpAddsEachDefinitionInItsOwnStep) {
    ObjectPooler& pooler = Build({{"Money", 40}, {"MoneyParticle", 30}, {"MoneyIcon", 5}});
    pooler.SpawnFromPool("MoneyIcon");
    // The first definition is added within the spawn call itself, before any frame runs: 40 + 40 =
    // 80.
    EXPECT_EQ(built["Money"], 80);
    EXPECT_EQ(built["MoneyParticle"], 30);
    Frames(1);
    EXPECT_EQ(built["MoneyParticle"], 30);
    Frames(2);  // 0.02 s after the first step
    EXPECT_EQ(built["MoneyParticle"], 60);
    EXPECT_EQ(built["MoneyIcon"], 5);
    Frames(2);
    EXPECT_EQ(built["MoneyIcon"], 10);
    // The flag outlasts the last definition by one more wait, so it clears after the icons have
    // been added and not together with them.
    EXPECT_TRUE(pooler.isBeginToInitToPool);
    Frames(2);
    EXPECT_FALSE(pooler.isBeginToInitToPool);
}

TEST_F(ObjectPoolerTest, AnEmptyTaggedPoolStillHandsOutACopy) {
    ObjectPooler& pooler = Build({{"Money", 1}, {"MoneyParticle", 1}, {"MoneyPile", 0}});
    engine::SceneObject* pile = pooler.SpawnFromPool("MoneyPile");
    ASSERT_NE(pile, nullptr);
    EXPECT_TRUE(pile->activeSelf());
}

TEST_F(ObjectPoolerTest, AnUnknownTagGivesNothingAndADuplicateTagIsSkipped) {
    // The capture has to exist before Build, because the duplicate is reported while the level
    // loads.
    engine::LogCapture capture;
    ObjectPooler& pooler = Build({{"Money", 1}, {"MoneyParticle", 1}, {"Money", 5}});
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"Pooler: the pool tag \"Money\" is defined twice; the "
                                       "second one is skipped"});
    // The first definition wins: one note is queued, not five or six.
    EXPECT_EQ(Queued(pooler, "Money"), 1u);
    // Emptying the capture lets the last check show that unknown tags are answered with null and
    // no log line.
    capture.Clear();
    EXPECT_EQ(pooler.SpawnFromPool("GoldBar"), nullptr);
    EXPECT_EQ(pooler.Spawn("GoldBar", glm::vec3(1.0f)), nullptr);
    EXPECT_TRUE(capture.Texts().empty());
}

TEST_F(ObjectPoolerTest, SpawnPlacesTheObjectAsAsked) {
    ObjectPooler& pooler = Build({{"Money", 1}, {"MoneyParticle", 1}, {"MoneyIcon", 200}});
    engine::Transform& parent = world.CreateObject("parent").transform();
    parent.SetPosition({5.0f, 0.0f, 0.0f});
    parent.SetEulerAngles({0.0f, 90.0f, 0.0f});
    const glm::quat tilted = engine::Transform::FromEuler({0.0f, 0.0f, 30.0f});

    engine::Transform& atPosition = pooler.Spawn("MoneyIcon", glm::vec3(1, 2, 3))->transform();
    EXPECT_TRUE(Near(atPosition.position(), {1, 2, 3}));

    engine::Transform& rotated = pooler.Spawn("MoneyIcon", glm::vec3(1, 2, 3), tilted)->transform();
    EXPECT_TRUE(Near(rotated.eulerAngles(), {0, 0, 30}));

    engine::Transform& under = pooler.Spawn("MoneyIcon", parent)->transform();
    EXPECT_EQ(under.parent(), &parent);
    EXPECT_TRUE(Near(under.localPosition(), glm::vec3(0.0f)));
    EXPECT_TRUE(Near(under.forward(), parent.forward()));

    // The position is a world position even with a parent. Taken as local, (0, 1, 0) under a
    // parent at x = 5 would end up at (5, 1, 0).
    engine::Transform& placedUnder =
        pooler.Spawn("MoneyIcon", glm::vec3(0, 1, 0), parent)->transform();
    EXPECT_EQ(placedUnder.parent(), &parent);
    EXPECT_TRUE(Near(placedUnder.position(), {0, 1, 0}));
    EXPECT_TRUE(Near(placedUnder.forward(), parent.forward()));

    engine::Transform& all =
        pooler.Spawn("MoneyIcon", glm::vec3(0, 1, 0), tilted, parent)->transform();
    EXPECT_EQ(all.parent(), &parent);
    EXPECT_TRUE(Near(all.position(), {0, 1, 0}));
    // A given rotation is a world rotation too, so the parent's 90 degree turn does not add to it.
    EXPECT_TRUE(Near(all.eulerAngles(), {0, 0, 30}));
}

TEST_F(ObjectPoolerTest, NotesAndSparklesArePlacedForTheField) {
    ObjectPooler& pooler = Build({{"Money", 1}, {"MoneyParticle", 1}});
    engine::Transform& stack = world.CreateObject("stack").transform();
    stack.SetPosition({2.0f, 0.0f, 2.0f});
    stack.SetEulerAngles({0.0f, 180.0f, 0.0f});

    engine::Transform& note = pooler.SpawnMoney(stack)->transform();
    EXPECT_EQ(note.parent(), &stack);
    EXPECT_TRUE(Near(note.localPosition(), {1, 1, 1}));
    EXPECT_TRUE(Near(note.forward(), stack.forward()));

    // The stack stands at (2, 0, 2) and is turned half round, so the note's local (1, 1, 1) is (1,
    // 1, 1) in the world as well, and the sparkle belongs at (1, 1.5, 1).
    engine::Transform& sparkle = pooler.SpawnMoneyParticle(note)->transform();
    EXPECT_TRUE(Near(sparkle.position(), note.position() + glm::vec3(0, 0.5f, 0)));
    EXPECT_TRUE(Near(sparkle.forward(), {0, 1, 0}));  // (-90, 0, 0) points it up
}

}  // namespace
