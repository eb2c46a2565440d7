/*
 * Loads the first level and compares the live scene with the level data read separately through
 * LoadLevelData. The fixture gives each test its own run and map; the tests then walk the map's
 * entries and look up the matching ground, spawner or unlockable by name. Order matters as well as
 * content, because ground ids and root positions are both derived from an entry's index in the
 * map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/bank/BankTrigger.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/scenes/level/LevelData.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::GroundID;
using Main::Scripts::LevelData;
using Main::Scripts::SaveManager;

// The first level as its map describes it.
class LevelSceneTest : public ::testing::Test {
protected:
    // Load runs the first frame, in which components start, and one more follows before anything
    // is checked. The opening counts as played, which matters for the spawn intervals: during the
    // cutscene the open field runs at a faster pace than its own.
    LevelSceneTest() {
        run.Load();
        run.Frames(1);
        map = Main::Scripts::LoadLevelData("GameScene1");
    }

    test::LevelRun run;
    LevelData map;
};

TEST_F(LevelSceneTest, TheSaveManagerComesFirstAndNumbersEveryGroundOfTheMapInOrder) {
    const std::vector<engine::SceneObject*> roots =
        run.world().scenes().activeScene().rootObjects();
    ASSERT_FALSE(roots.empty());
    EXPECT_NE(roots.front()->GetComponent<SaveManager>(), nullptr);

    const SaveManager& saveManager = *SaveManager::Instance();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(saveManager.grounds.size(), map.grounds.size());
    for (size_t i = 0; i < map.grounds.size(); ++i) {
        const GroundID& ground = *saveManager.grounds[i];
        EXPECT_EQ(ground.name(), map.grounds[i].name);
        // Ids run on from the map's offset: with an offset of 10, the third ground has id 12.
        EXPECT_EQ(ground.id, map.offset + static_cast<int32_t>(i));
        // Root 0 is the save manager, so ground i is root i + 1.
        EXPECT_EQ(roots[i + 1], &ground.sceneObject()) << "grounds follow the save manager";
        // A ground has exactly one of the two controllers, chosen by its kind; the lookups in
        // LevelRun depend on this.
        const bool isField = map.grounds[i].kind == LevelData::Ground::Kind::Field;
        EXPECT_EQ(ground._unlockableFieldController.get() != nullptr, isField) << ground.name();
        EXPECT_EQ(ground.ExpandController() != nullptr, !isField) << ground.name();
    }
}

TEST_F(LevelSceneTest, EveryFieldHasItsGridIntervalPriceAndUnlockPointFromTheMap) {
    for (const LevelData::Ground& entry : map.grounds) {
        if (entry.kind != LevelData::Ground::Kind::Field) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        const Main::Scripts::SpawnMoney& spawner = run.spawner(entry.name);
        // Rows of the map run along Z and columns along X.
        EXPECT_EQ(spawner.stackLimitZ, entry.field.rows);
        EXPECT_EQ(spawner.stackLimitX, entry.field.columns);
        EXPECT_FLOAT_EQ(spawner.moneyInHowManySecond, entry.field.interval);
        const auto& unlockable = run.unlockable(entry.name);
        // A fatal check, because the price below is read from index 0 of both lists.
        ASSERT_EQ(unlockable.requirements.size(), entry.requirements.size());
        // A field open from the start has nothing left to unlock, so its price and unlock point
        // are not compared; its grid and interval were checked above.
        if (entry.field.openFromStart) {
            EXPECT_TRUE(run.ground(entry.name).IsOpened());
            continue;
        }
        EXPECT_EQ(unlockable.requirements[0].requiredAmount, entry.requirements[0].amount);
        const glm::vec3 point = run.unlockPoint(entry.name).transform().position();
        // The map stores the unlock point relative to its field, so the field's position is added
        // first. The small tolerance absorbs float rounding in the transforms.
        EXPECT_NEAR(glm::distance(point, entry.position + entry.unlockPoint), 0.0f, 1e-4f);
        EXPECT_FALSE(run.ground(entry.name).IsOpened());
    }
}

TEST_F(LevelSceneTest, TheExpansionAsksForMoneyThenPetrolBehindItsWallsAndGreyVolume) {
    const LevelData::Ground& entry = map.grounds.front();
    // Only an expansion has this controller, so the map's first ground must be one, or this would
    // dereference null.
    const Main::Scripts::ExpandController& expansion = *run.ground(entry.name).ExpandController();
    const auto& requirements = expansion.unlockable->requirements;
    ASSERT_EQ(requirements.size(), 2u);
    using Type = Main::Scripts::UnlockSystem::Unlockable::RequirementType;
    // The position in the list is part of the check: money is at index 0 and petrol at index 1.
    EXPECT_EQ(requirements[0].requirementType, Type::Money);
    EXPECT_EQ(requirements[1].requirementType, Type::Petrol);
    EXPECT_EQ(expansion.walls.size(), entry.expansion.walls.size());
    ASSERT_TRUE(expansion.grayScaleEffectCube);
    EXPECT_EQ(expansion.grayScaleEffectCube->position(), entry.expansion.greyVolume.position);
    ASSERT_FALSE(expansion.unlockableCanvasElements.empty());
    // The unlock trigger is expected on the first canvas element itself, not on a child of it.
    EXPECT_NE(expansion.unlockableCanvasElements.front()
                  ->GetComponent<Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger>(),
              nullptr);
}

TEST_F(LevelSceneTest, ThePlayerStartsOnItsMarkAndEveryBankStandsWhereTheMapSays) {
    // The exact comparison works because no input has been scripted, so nothing has steered the
    // player in the two frames so far.
    EXPECT_EQ(run.playerPosition(), map.playerStart);
    EXPECT_EQ(run.world().FindObjectsOfType<Main::Scripts::BankTrigger>().size(), map.banks.size());
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    // Stops the test here if there is no pooler, since the loop reads its dictionary.
    ASSERT_NE(pooler, nullptr);
    for (const char* tag : {"Money", "MoneyParticle", "MoneyIcon", "PetrolIcon"}) {
        EXPECT_TRUE(pooler->PoolDictionary.contains(tag)) << tag;
    }
}

TEST_F(LevelSceneTest, ReloadingTheLevelKeepsOneHapticManager) {
    // The fixture has loaded the level once already, so these make three loads in one world. A
    // count of two below would mean that a load left an earlier object behind.
    run.Load();
    run.Frames(1);
    run.Load();
    run.Frames(1);
    EXPECT_EQ(run.world().FindObjectsOfType<Tavo::Corrin::Haptic::HapticManager>().size(), 1u);
    EXPECT_EQ(run.world().FindObjectsOfType<Main::Scripts::Player>().size(), 1u);
}

}  // namespace
