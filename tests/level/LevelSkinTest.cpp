#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/player/Player.h"
#include "game/player/PlayerModelController.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::PlayerModelController;

// A save from a build whose character had more skins remembers a skin this one lacks.
TEST(LevelSkinTest, ASkinGrantedAfterAPreviousSkinThisCharacterLacksIsWorn) {
    test::LevelRun run;
    engine::Prefs::SetInt("PreviousActiveSkinIndex", 9);
    run.Load();
    PlayerModelController& models = *run.player().playerModelController;
    ASSERT_GE(models.skins.size(), 2u);

    models.SetNewSkin();
    EXPECT_TRUE(models.skins[0]->activeSelf());
    models.SetNewSkin();
    EXPECT_FALSE(models.skins[0]->activeSelf());
    EXPECT_TRUE(models.skins[1]->activeSelf());
    EXPECT_EQ(PlayerModelController::PreviousActiveSkinIndex(), 1);
}

}  // namespace
