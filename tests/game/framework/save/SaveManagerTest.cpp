/*
 * Grounds get their save ids from the level's save manager, and completing a level clears what is
 * stored under those ids. The fixture loads a level with offset 10 and three grounds, so their ids
 * are 10 to 12. The tests then write preferences by id, signal completion through the level
 * manager and see which keys are left. Unloaded and destroyed grounds are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/scene/LevelManager.h"
#include "game/money/GroundID.h"

namespace {

using engine::Prefs;
using Main::Scripts::GroundID;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::SaveManager;

// A level with the save manager first, then three grounds, as level scenes are built.
class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        // The store is opened before the level loads, so anything its components read or write on
        // the way goes to memory.
        Prefs::OpenInMemory();
        world.scenes().Register("Level", [this](engine::Scene&) {
            auto& saveManager = world.CreateObject("SaveManager").AddComponent<SaveManager>();
            // The offset and the grounds are set after AddComponent has returned, so numbering has
            // to happen later in the load.
            saveManager.offset = 10;
            for (const char* name : {"Field A", "Field B", "Expansion"}) {
                saveManager.grounds.emplace_back(world.CreateObject(name).AddComponent<GroundID>());
            }
        });
        world.scenes().LoadSceneNow("Level");
    }
    // The store closes before the world member is destroyed, as a destructor's body runs ahead of
    // its members' destructors.
    ~SaveManagerTest() override { Prefs::Close(); }

    [[nodiscard]] GroundID& Ground(int index) const {
        return *SaveManager::Instance()->grounds.at(static_cast<size_t>(index));
    }

    engine::World world;
};

TEST_F(SaveManagerTest, GroundsAreNumberedFromTheOffsetWhenTheSceneIsCreated) {
    EXPECT_EQ(Ground(0).id, 10);
    EXPECT_EQ(Ground(1).id, 11);
    EXPECT_EQ(Ground(2).id, 12);
    Ground(0).SaveOpenedGround();
    EXPECT_TRUE(Prefs::HasKey("isOpened10"));
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(10), 1);
}

TEST_F(SaveManagerTest, CompletingALevelClearsEveryGroundButKeepsTheBank) {
    for (int i = 0; i < 3; ++i) {
        Ground(i).SaveOpenedGround();
        PlayerPrefKeys::SetRemainMoneyOfGround(Ground(i).id, 100 + i);
    }
    PlayerPrefKeys::SetBankCredit(900);
    PlayerPrefKeys::SetPetrolAppeared(1, 11);

    // The call names no ground; the loaded ones react to it themselves, each clearing its opened
    // flag and remaining money.
    Tavo::Corrin::SceneManagement::LevelManager::InitLevelComplete();

    for (int id = 10; id <= 12; ++id) {
        EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(id), 0) << id;
        EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(id), 0) << id;
    }
    EXPECT_EQ(PlayerPrefKeys::GetBankCredit(), 900);
    // Bank credit and the petrol flag survive, even though the flag's key carries the id of a
    // cleared ground.
    EXPECT_EQ(PlayerPrefKeys::GetPetrolAppeared(11), 1);
}

TEST_F(SaveManagerTest, AGroundOfAnUnloadedLevelNoLongerListens) {
    world.scenes().Register("Empty", [](engine::Scene&) {});
    world.scenes().LoadSceneNow("Empty");
    // Written after the level is gone, so a ground still listening under id 10 would wipe it.
    PlayerPrefKeys::SetOpenedGroundIndex(10, 1);
    Tavo::Corrin::SceneManagement::LevelManager::InitLevelComplete();
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(10), 1);
}

TEST_F(SaveManagerTest, AMissingGroundIsSkipped) {
    SaveManager& saveManager = *SaveManager::Instance();
    world.Destroy(Ground(1).sceneObject());
    // The step lets the destruction take effect, after which the manager's handle to that ground
    // tests false.
    world.Step(1.0f / 60.0f);
    saveManager.offset = 20;
    saveManager.SetIdsToGrounds();
    EXPECT_EQ(saveManager.grounds[0]->id, 20);
    EXPECT_FALSE(saveManager.grounds[1]);
    // A missing ground still uses up its number: the id is offset plus slot, so the third ground
    // gets 22 and not 21.
    EXPECT_EQ(saveManager.grounds[2]->id, 22);
}

}  // namespace
