/*
 * Exercises how a paid-for field opens, how that state survives a reload, and how its spawn
 * interval can be shortened. LoadFields hands the level one callback that builds the fields from
 * their Specs and another that adds the harvest-speed manager and optional extras. A test then
 * calls Unlock on a field's place, steps frames for the timed parts, and reads back both the scene
 * objects and the PlayerPrefKeys store. Keys that stand for an earlier run must be written before
 * LoadFields, because the fields take them up while the level loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/framework/scene/LevelManager.h"
#include "game/money/HarvestSpeedManager.h"
#include "game/money/NavMeshAreaBaker.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "unlock/UnlockScene.h"

namespace {

using Main::Scripts::HarvestSpeedManager;
using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::UnlockableFieldController;
using test::Ask;
using test::Place;
using test::RequirementType;

// Far above the 0.1 the mounds start at, so a mound that has grown cannot be confused with one
// that never moved.
constexpr float kDirtScaleY = 1.5f;

// Pointers into the loaded scene that own nothing. LoadFields clears and refills the list of
// these, so a reference taken before a reload must not be used after it.
struct Field {
    Place* place = nullptr;
    UnlockableFieldController* controller = nullptr;
};

// Fields with their closed look (decorations, surface), their open content with a spawner,
// dirt mounds and a petrol can, and the harvest-speed manager.
class UnlockableFieldTest : public test::UnlockScene {
protected:
    // The defaults give a closed field that costs 10 money and has five mounds, so a test writes
    // {} and names only what differs, as in {.openInEveryGame = true}.
    struct Spec {
        std::vector<test::Requirement> requirements{Ask(RequirementType::Money, 10)};
        int mounds = 5;
        bool openInEveryGame = false;
    };

    using Extra = void (*)(engine::World&);

    // `extra` adds more to the scene after the fields and the harvest-speed manager.
    void LoadFields(const std::vector<Spec>& specs, Extra extra = nullptr) {
        // The specs belong to the caller and are captured by reference, so the callback may run
        // only while LoadFields has not yet returned.
        LoadLevel(
            [this, &specs] {
                // Without this, a second load in the same test would append behind entries that
                // point into the previous scene.
                fields.clear();
                for (size_t i = 0; i < specs.size(); ++i) {
                    // Fields are added in index order, and the tests count on field i having
                    // ground id i when they write stored keys before loading.
                    fields.push_back(AddField("Field" + std::to_string(i), specs[i]));
                }
            },
            [this, extra] {
                world.CreateObject("HarvestSpeed").AddComponent<HarvestSpeedManager>();
                if (extra) {
                    extra(world);
                }
            });
    }

    // The floor the helpers walk, baked again whenever a field opens.
    static void WithWalkableFloor(engine::World& world) {
        engine::SceneObject& floor = world.CreateObject("Floor");
        // The floor is walkable by itself, so there is something to bake even while every field is
        // closed.
        floor.AddComponent<engine::NavWalkable>().size = {30.0f, 0.0f, 30.0f};
        floor.AddComponent<Main::Scripts::NavMeshAreaBaker>();
    }

    // Builds one closed field below the ground object of a new place and wires the controller by
    // hand. The result points at the place and the component themselves, so changes made through
    // it act on the scene.
    Field AddField(const std::string& name, const Spec& spec) {
        Place& place = AddPlace(name, spec.requirements);
        engine::SceneObject& root = place.ground->sceneObject();
        auto child = [&](const char* childName) -> engine::SceneObject& {
            return world.CreateObject(childName, &root.transform());
        };
        engine::SceneObject& content = child("Content");
        // ShowsOpen requires this object to be active, so it has to start switched off for a
        // closed field to be told from an open one.
        content.SetActive(false);
        auto& spawner = world.CreateObject("Spawner", &content.transform())
                            .AddComponent<Main::Scripts::SpawnMoney>();
        // Starting from one second makes later intervals readable as ratios: 0.36 or 0.4 is
        // directly the factor that was applied.
        spawner.moneyInHowManySecond = 1.0f;
        engine::SceneObject& can = child("PetrolCan");
        // Switched off before the animation component is added, so the can shows only once
        // something activates it.
        can.SetActive(false);
        auto& petrolCan = can.AddComponent<Main::Scripts::PetrolAppearAnimation>();

        auto& controller = root.AddComponent<UnlockableFieldController>();
        place.ground->_unlockableFieldController = controller;
        controller.unlockable = *place.unlockable;
        controller.unlockableField = content.transform();
        controller.spawnPoint = spawner;
        controller.petrolAppearAnimation = petrolCan;
        // Opens a field without a stored key, which a test of a new game depends on.
        controller.isOpenedBefore = spec.openInEveryGame;
        for (int i = 0; i < 2; ++i) {
            controller.unlockableSprite.emplace_back(child("Decoration").transform());
        }
        for (int i = 0; i < spec.mounds; ++i) {
            engine::SceneObject& dirt = child("Dirt");
            // Flattened to a tenth of the height; growth is measured as the local y scale rising
            // from 0.1 to kDirtScaleY.
            dirt.transform().SetLocalScale({1.0f, 0.1f, 1.0f});
            controller.dirts.emplace_back(dirt);
        }
        controller.dirtScaleY = kDirtScaleY;
        controller.renderer = child("Surface").AddComponent<engine::MeshRenderer>();
        controller.model = child("Model").transform();
        controller.collider = child("Collider").transform();
        return {&place, &controller};
    }

    // Four things have to agree: the flag is set, the content is on, and both the unlockable and
    // the surface are off. Each object is asked for its own switch, so the state of its parents
    // does not count.
    [[nodiscard]] static bool ShowsOpen(const Field& field) {
        return field.controller->isOpenedBefore &&
               field.controller->unlockableField->sceneObject().activeSelf() &&
               !field.place->unlockable->sceneObject().activeSelf() &&
               !field.controller->renderer->sceneObject().activeSelf();
    }
    [[nodiscard]] static bool CanShown(const Field& field) {
        return field.controller->petrolAppearAnimation->sceneObject().activeSelf();
    }
    [[nodiscard]] static float Interval(const Field& field) {
        return field.controller->spawnPoint->moneyInHowManySecond;
    }

    std::vector<Field> fields;
};

// Unlock writes both keys and shows the can within the call itself, so these are checked before a
// frame is stepped; only the content has to wait.
TEST_F(UnlockableFieldTest, PayingOpensTheFieldWithItsAnimationAndDropsACan) {
    LoadFields({{}});
    Field& field = fields.front();
    const int32_t id = field.place->ground->id;
    field.place->unlockable->Unlock();

    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(id), 1);
    EXPECT_EQ(PlayerPrefKeys::GetPetrolAppeared(id), 1);
    EXPECT_TRUE(CanShown(field));
    EXPECT_EQ(field.controller->petrolAppearAnimation->groundID, id);
    EXPECT_FALSE(field.controller->renderer->sceneObject().activeSelf());
    EXPECT_FALSE(field.controller->unlockableField->sceneObject().activeSelf())
        << "the content waits for the mounds";

    // Five mounds, 0.4 s apart: the content appears after two seconds.
    Frames(118);
    EXPECT_FALSE(field.controller->unlockableField->sceneObject().activeSelf());
    // The decorations are gone while the content is still off, so for a while neither look is
    // visible.
    for (const auto& decoration : field.controller->unlockableSprite) {
        EXPECT_FALSE(decoration->sceneObject().activeSelf());
    }
    // At 60 frames a second the two seconds end at frame 120. The checks stand on either side of
    // it, at 118 and at 122.
    Frames(4);
    EXPECT_TRUE(field.controller->unlockableField->sceneObject().activeSelf());
    Frames(20);  // the last mound is still growing
    for (const auto& dirt : field.controller->dirts) {
        EXPECT_NEAR(dirt->transform().localScale().y, kDirtScaleY, 1e-3f);
        EXPECT_NEAR(dirt->transform().localPosition().y, 0.65f, 1e-3f);
    }
}

// Loads the level directly because the content needs a NavWalkable, which AddField does not give
// it. There is no floor here, so a mesh can come only from the opened field.
TEST_F(UnlockableFieldTest, AnOpenedFieldBecomesGroundTheHelpersCanWalk) {
    LoadLevel(
        [this] {
            Field field = AddField("Field0", {});
            field.controller->unlockableField->sceneObject().AddComponent<engine::NavWalkable>();
        },
        [this] { world.CreateObject("NavMesh").AddComponent<Main::Scripts::NavMeshAreaBaker>(); });
    auto& navigation = world.System<engine::NavigationSystem>();
    ASSERT_FALSE(navigation.hasNavMesh()) << "a closed field is not walkable";
    // The Field made in the callback was a local and fields stays empty in this test, so the place
    // is reached through built.
    built.front().unlockable->Unlock();
    // The opening takes 120 frames; the other ten leave room for the bake that follows.
    Frames(130);
    EXPECT_TRUE(navigation.hasNavMesh());
}

TEST_F(UnlockableFieldTest, AnOpenedFieldOpensAtOnceOnLoadWithItsCanOnlyIfNotCollected) {
    PlayerPrefKeys::SetOpenedGroundIndex(0, 1);
    // The flag comes first and the id second here, the reverse of SetOpenedGroundIndex. This marks
    // the can of field 0 as still lying there, and the call with (0, 1) marks that of field 1 as
    // taken.
    PlayerPrefKeys::SetPetrolAppeared(1, 0);
    PlayerPrefKeys::SetOpenedGroundIndex(1, 1);
    PlayerPrefKeys::SetPetrolAppeared(0, 1);
    LoadFields({{}, {}, {}});
    EXPECT_TRUE(ShowsOpen(fields[0]));
    EXPECT_TRUE(CanShown(fields[0]));
    EXPECT_TRUE(ShowsOpen(fields[1]));
    EXPECT_FALSE(CanShown(fields[1])) << "its can was collected";
    EXPECT_FALSE(fields[2].controller->isOpenedBefore);
    EXPECT_TRUE(fields[2].place->unlockable->sceneObject().activeSelf());
    // The test steps no frame after loading, so the mounds must already stand at full height
    // instead of growing to it.
    for (const auto& dirt : fields[0].controller->dirts) {
        EXPECT_NEAR(dirt->transform().localScale().y, kDirtScaleY, 1e-3f);
    }
    EXPECT_NEAR(fields[0].controller->model->localPosition().y, 0.2f, 1e-4f);
    EXPECT_NEAR(fields[0].controller->collider->localPosition().y, 0.2f, 1e-4f);
}

TEST_F(UnlockableFieldTest, AStoredOpenFieldDoesNotReplayItsOpeningOrBakeAgain) {
    for (int32_t id = 0; id < 3; ++id) {
        PlayerPrefKeys::SetOpenedGroundIndex(id, 1);
    }
    LoadFields({{}, {}, {}}, WithWalkableFloor);
    const auto& navigation = world.System<engine::NavigationSystem>();
    // Loading may bake by itself, so its count is the baseline and only later bakes fail the test.
    const uint64_t loadBakes = navigation.bakeCount();
    for (const Field& field : fields) {
        ASSERT_TRUE(ShowsOpen(field));
        // A running tween would reveal a replayed opening even if the mounds already had their
        // final height.
        for (const auto& dirt : field.controller->dirts) {
            EXPECT_FALSE(engine::Tweens::IsTweening(dirt->transform())) << "mounds stay put";
        }
    }
    Frames(240);  // longer than any opening
    EXPECT_EQ(navigation.bakeCount(), loadBakes);
}

// All three fields have five mounds and are unlocked before the next frame, so their openings end
// together and one bake has to serve them all.
TEST_F(UnlockableFieldTest, FieldsOpeningTogetherShareOneBake) {
    LoadFields({{}, {}, {}}, WithWalkableFloor);
    const auto& navigation = world.System<engine::NavigationSystem>();
    const uint64_t before = navigation.bakeCount();
    for (const Field& field : fields) {
        field.place->unlockable->Unlock();
    }
    uint64_t mostInAFrame = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const uint64_t last = navigation.bakeCount();
        Frames(1);
        // The counts are unsigned, so the difference makes sense only because the counter does not
        // fall between frames.
        mostInAFrame = std::max(mostInAFrame, navigation.bakeCount() - last);
    }
    EXPECT_EQ(navigation.bakeCount() - before, 1u);
    // With a total of one, this also shows that the bake ran in a stepped frame and not inside the
    // Unlock calls, which come before the loop.
    EXPECT_EQ(mostInAFrame, 1u);
}

// No key is written first, so the scene's flag alone opens the field, and with no petrol key
// stored the can stays hidden.
TEST_F(UnlockableFieldTest, AFieldTheSceneMarksOpenIsOpenInANewGame) {
    LoadFields({{.openInEveryGame = true}});
    EXPECT_TRUE(ShowsOpen(fields.front()));
    EXPECT_FALSE(CanShown(fields.front()));
}

TEST_F(UnlockableFieldTest, ACompletedLevelForgetsItsFields) {
    LoadFields({{}, {}});
    fields[0].place->unlockable->Unlock();
    // Field 1 stays closed but gets a stored remainder, so both kinds of record have to be wiped.
    PlayerPrefKeys::SetRemainMoneyOfGround(1, 30);
    Tavo::Corrin::SceneManagement::LevelManager::InitLevelComplete();
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(0), 0);
    EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(1), 0);

    // Loading again shows that the wiped keys reach the scene: nothing opens, and Spent comes back
    // as 0.
    LoadFields({{}, {}});
    EXPECT_FALSE(fields[0].controller->isOpenedBefore);
    EXPECT_TRUE(fields[0].place->unlockable->sceneObject().activeSelf());
    EXPECT_EQ(fields[1].place->unlockable->requirements[0].Spent, 0);
}

TEST_F(UnlockableFieldTest, EveryRequirementOfAnOpenedFieldIsReported) {
    LoadFields(
        {{.requirements = {Ask(RequirementType::Money, 40), Ask(RequirementType::Petrol, 2)}}});
    // Cleared after loading, so that only what Unlock sends is compared.
    ParametricAnalyticsManager::ClearRecordedEvents();
    fields[0].place->unlockable->Unlock();
    // Two requirements give two equal events. The fieldType is 40 in both, the amount of the first
    // requirement, even for the one that asks for 2 petrol.
    const ParametricAnalyticsManager::RecordedEvent sent{
        "unlocked_field", PlayerPrefKeys::CurrentLevel(), {{"id", 0}, {"fieldType", 40}}};
    EXPECT_EQ(ParametricAnalyticsManager::RecordedEvents(),
              (std::vector<ParametricAnalyticsManager::RecordedEvent>{sent, sent}));
}

// Unlock can still be called on a field that was open from the start; it must not report the same
// opening a second time.
TEST_F(UnlockableFieldTest, AFieldOpenedInAnEarlierRunReportsNothing) {
    PlayerPrefKeys::SetOpenedGroundIndex(0, 1);
    LoadFields({{}});
    ParametricAnalyticsManager::ClearRecordedEvents();
    fields[0].place->unlockable->Unlock();
    EXPECT_TRUE(ParametricAnalyticsManager::RecordedEvents().empty());
}

TEST_F(UnlockableFieldTest, TwoHarvestUpgradesShortenEveryFieldTo36Percent) {
    PlayerPrefKeys::SetOpenedGroundIndex(0, 1);
    LoadFields({{}, {}});
    HarvestSpeedManager::Instance()->IncreaseHarvestSpeed();
    HarvestSpeedManager::Instance()->IncreaseHarvestSpeed();
    // Two equal factors of 0.6 take the interval from 1.0 to 0.36. Only field 0 was stored as
    // open, so field 1 shows that a closed field is shortened too.
    EXPECT_NEAR(Interval(fields[0]), 0.36f, 1e-5f);
    EXPECT_NEAR(Interval(fields[1]), 0.36f, 1e-5f) << "closed fields too";

    // Only the running scene is faster; a reload starts from the scene's interval.
    LoadFields({{}, {}});
    EXPECT_FLOAT_EQ(Interval(fields[0]), 1.0f);
}

TEST_F(UnlockableFieldTest, AWorldPrizeSpeedsUpOneField) {
    LoadFields({{}, {}});
    // One call takes the interval from 1.0 to 0.4, and the neighbour at 1.0 shows that the change
    // stays with one spawner.
    fields[1].controller->SpawnMoneyFaster();
    EXPECT_FLOAT_EQ(Interval(fields[1]), 0.4f);
    EXPECT_FLOAT_EQ(Interval(fields[0]), 1.0f);
}

}  // namespace
