/*
 * Tests a field that grows notes on a 10 by 10 grid: where the places lie, which one is filled
 * next, how the timer treats long and short frames, and how a note appears on and off screen.
 * LoadField builds the scene and sets the field pointer that the other helpers read, so it has to
 * run first. Tests of the timer use short intervals and step frames, while tests of a single note
 * use a 100 second interval and spawn by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "game/money/Money.h"
#include "game/money/SpawnMoney.h"
#include "money/MoneyScene.h"

namespace {

using Main::Scripts::Money;
using Main::Scripts::SpawnMoney;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

class SpawnMoneyTest : public test::MoneyScene {
protected:
    // A field at the origin growing a note every `interval` seconds.
    SpawnMoney& LoadField(float interval, bool vertical = false, bool withCamera = false) {
        Load([&] {
            if (withCamera) {
                auto& eye = world.CreateObject("Main Camera");
                eye.SetTag(engine::Camera::kMainCameraTag);
                eye.AddComponent<engine::Camera>();
                eye.transform().SetPosition({1.5f, 8.0f, 6.0f});
                // The camera looks at about the middle of the grid, which spans x from 0 to 2.7
                // and z from 0 to -3.6. Without this camera the notes count as off screen.
                eye.transform().LookAt(glm::vec3(1.5f, 0.0f, -2.0f));
            }
            auto& spawner = world.CreateObject("Field").AddComponent<SpawnMoney>();
            spawner.moneyInHowManySecond = interval;
            spawner.verticalField = vertical;
            field = &spawner;
        });
        return *field;
    }

    // Searches by the place stored in the note, because a refilled place need not match the note's
    // position in the list. When nothing matches, the test is marked as failed and the first note
    // is returned, so the list must not be empty.
    [[nodiscard]] Money& NoteAt(int32_t place) const {
        for (const auto& note : field->_createdObjects) {
            auto* money = note->sceneObject().GetComponent<Money>();
            if (money->moneyIndexOnGround == place) {
                return *money;
            }
        }
        ADD_FAILURE() << "no note at place " << place;
        return *field->_createdObjects.front()->sceneObject().GetComponent<Money>();
    }

    // Counts the sparkles waiting in the pool, so a count one lower means that one is in use.
    [[nodiscard]] size_t Sparkles() const {
        return Pooler().PoolDictionary["MoneyParticle"].size();
    }

    SpawnMoney* field = nullptr;
};

TEST_F(SpawnMoneyTest, PlacesAreLaidOutInRowsRunningBackward) {
    SpawnMoney& spawner = LoadField(1.0f);
    ASSERT_EQ(spawner.moneyMaxCapacity, 100);
    // 37 % 10 gives column 7 and 37 / 10 gives row 3.
    EXPECT_EQ(spawner.ToVector3(37), glm::ivec3(7, 3, 0));
    EXPECT_TRUE(Near(spawner.createdObjectsPosition[0], {0, 0, 0}));
    EXPECT_TRUE(Near(spawner.createdObjectsPosition[11], {0.3f, 0, -0.4f}));
    EXPECT_TRUE(Near(spawner.createdObjectsPosition[99], {2.7f, 0, -3.6f}));
}

TEST_F(SpawnMoneyTest, AFullGridTakesNoMoreAndAPickedPlaceIsFilledFirst) {
    SpawnMoney& spawner = LoadField(0.001f);
    // One note arrives per frame at this interval, so 120 frames are more than the 100 places
    // need.
    Frames(120);
    ASSERT_EQ(spawner._createdObjects.size(), 100u);
    EXPECT_EQ(spawner.IsThereAnyEmptyPlace(), -1);
    std::vector<int32_t> places;
    for (const auto& note : spawner._createdObjects) {
        places.push_back(note->sceneObject().GetComponent<Money>()->moneyIndexOnGround);
    }
    for (int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(places[static_cast<size_t>(i)], i) << "notes go to the lowest free place";
    }

    NoteAt(37).CollectMoney();
    EXPECT_EQ(spawner._createdObjects.size(), 99u);
    EXPECT_EQ(spawner.IsThereAnyEmptyPlace(), 37);
    // Two places are now free. The next frame fills 37, the lower one, and the frame after that
    // fills 80.
    NoteAt(80).CollectMoney();
    Frames(1);
    Money& refill = NoteAt(37);
    EXPECT_TRUE(Near(refill.transform().localPosition(), {2.1f, 0.0f, -1.2f}));
    EXPECT_EQ(spawner.IsThereAnyEmptyPlace(), 80);
    Frames(1);
    EXPECT_EQ(spawner.IsThereAnyEmptyPlace(), -1);
}

TEST_F(SpawnMoneyTest, TimeBeyondTheIntervalIsDropped) {
    SpawnMoney& spawner = LoadField(1.0f);
    // Raises the limit on a frame's length so that steps of 0.4 seconds count in full.
    world.clock().maximumDeltaTime = 1.0f;
    std::vector<int> placedOnFrame;
    for (int frame = 1; frame <= 10; ++frame) {
        const size_t before = spawner._createdObjects.size();
        world.Step(0.4f);
        if (spawner._createdObjects.size() > before) {
            placedOnFrame.push_back(frame);
        }
    }
    // The timer reaches 0.4, 0.8 and then 1.2, places a note on frame 3 and starts again from
    // zero. Carrying the extra 0.2 over would bring the later notes sooner than every third frame.
    EXPECT_EQ(placedOnFrame, (std::vector<int>{3, 6, 9}));
}

TEST_F(SpawnMoneyTest, AnIntervalShorterThanAFramePlacesOneNotePerFrame) {
    SpawnMoney& spawner = LoadField(0.01f);
    Frames(5, 0.1f);
    // Each frame spans several intervals but still yields a single note; the field does not catch
    // up.
    EXPECT_EQ(spawner._createdObjects.size(), 5u);
}

TEST_F(SpawnMoneyTest, ANoteOffScreenArrivesWithoutGrowthOrSparkle) {
    SpawnMoney& spawner = LoadField(100.0f);
    const size_t sparkles = Sparkles();
    spawner.SpawnObj();
    Money& note = NoteAt(0);
    EXPECT_EQ(Sparkles(), sparkles);
    EXPECT_FLOAT_EQ(note.transform().localScale().y, 1.0f);
    EXPECT_FALSE(spawner.isEmpty[0]);
    note.CollectMoney();
    EXPECT_EQ(Stack().currentObjCount, 1) << "an unseen note is collected like any other";
}

TEST_F(SpawnMoneyTest, ANoteOnScreenGrowsWithASparkleThatGoesBackAfterTwoSeconds) {
    SpawnMoney& spawner = LoadField(100.0f, false, /*withCamera=*/true);
    const size_t sparkles = Sparkles();
    spawner.SpawnObj();
    Money& note = NoteAt(0);
    EXPECT_EQ(Sparkles(), sparkles - 1);
    EXPECT_NEAR(note.transform().localScale().y, 0.1f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(note.transform().localScale().y, 1.0f, 1e-3f);
    EXPECT_EQ(Sparkles(), sparkles - 1);
    // Together with the 60 frames before, this makes 125 frames or about 2.08 seconds, just past
    // the sparkle's two.
    Frames(65);
    EXPECT_EQ(Sparkles(), sparkles);
}

TEST_F(SpawnMoneyTest, AVerticalFieldTurnsEveryNoteToAYawOf120) {
    SpawnMoney& spawner = LoadField(0.001f, /*vertical=*/true);
    EXPECT_FLOAT_EQ(spawner.targetRotation, 120.0f);
    Frames(3);
    const glm::quat expected = engine::Transform::FromEuler({0.0f, 120.0f, 25.0f});
    for (const auto& note : spawner._createdObjects) {
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(note->localRotation(), expected)), 1.0f, 1e-4f);
    }
}

TEST_F(SpawnMoneyTest, SpawnFasterTwiceCutsTwoSecondsToAThird) {
    SpawnMoney& spawner = LoadField(2.0f);
    spawner.SpawnFaster();
    spawner.SpawnFaster();
    // Two calls bring 2 seconds down to 0.32, which is about a third of a second and not a third
    // of the interval.
    EXPECT_NEAR(spawner.moneyInHowManySecond, 0.32f, 1e-6f);
}

TEST_F(SpawnMoneyTest, TheLevelStartPutsOneNoteDownAtOnce) {
    SpawnMoney& spawner = LoadField(100.0f);
    Frames(1);
    // The long interval rules out the timer, so the note that follows can only come from the tap.
    ASSERT_TRUE(spawner._createdObjects.empty());
    hud.inGameUI->TapToStart();
    EXPECT_EQ(spawner._createdObjects.size(), 1u);
}

}  // namespace
