/*
 * Walks the player of the loaded level against the bank building and checks where each walk ends.
 * From the left and the back the vault must stop the player short of the centre. The last walk
 * comes from the door's side and must leave the player where the panel opens.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/levels/UIManager.h"
#include "game/ui/InGameUI.h"
#include "level/LevelRun.h"

namespace {

// The first level's bank stands with its door facing -x; its vault is about 3 by 3.
TEST(BankBuildingWalkTest, ThePlayerIsStoppedByTheVaultFromEverySideButTheDoorStillOpensThePanel) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    const auto* trigger = run.world().FindObjectOfType<Main::Scripts::BankTrigger>();
    ASSERT_NE(trigger, nullptr);
    const glm::vec3 bank = trigger->transform().parent()->position();

    struct Approach {
        const char* side;
        glm::vec3 from;
    };
    // One side after the other, walking round the corner in between.
    for (const Approach& approach : {Approach{"the left", bank + glm::vec3(0.0f, 0.0f, 3.5f)},
                                     Approach{"the back", bank + glm::vec3(3.0f, 0.0f, 0.0f)}}) {
        ASSERT_TRUE(run.WalkTo(approach.from)) << approach.side;
        EXPECT_FALSE(run.WalkTo(bank, 0.25f, 3.0))
            << "walked into the vault from " << approach.side;
        const glm::vec3 stopped = run.playerPosition();
        // Measured on the ground plane, without height. The walls are about 1.5 from the centre,
        // so 1.4 allows some slack.
        EXPECT_GT(glm::length(glm::vec2(stopped.x - bank.x, stopped.z - bank.z)), 1.4f)
            << approach.side;
    }

    ASSERT_TRUE(run.WalkTo(bank + glm::vec3(-5.0f, 0.0f, 3.5f)));
    // The result is not checked, since the player need not reach the centre: the open panel is the
    // proof.
    run.WalkTo(bank, 0.25f, 3.0);
    const auto& hud = *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
    EXPECT_TRUE(hud.bankUI->sceneObject().activeInHierarchy())
        << "the player stopped at the door stands in the entry area";
}

}  // namespace
