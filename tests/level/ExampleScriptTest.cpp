#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/petrol/PetrolManager.h"
#include "level/LevelRun.h"

namespace {

// The input script the README shows: collect the first notes, open the second field with
// them, pick up the can it drops.
TEST(LevelExampleScriptTest, TheFirstFieldScriptOpensTheSecondFieldAndPicksUpItsCan) {
    std::ifstream file(CASHCROP_ASSETS_DIR "/scripts/first-field.json");
    const auto script = nlohmann::json::parse(file);
    test::LevelRun run;
    run.Load();
    run.Play(script);
    run.Seconds(30.0);

    EXPECT_TRUE(run.ground("Field2").IsOpened());
    EXPECT_EQ(Main::Scripts::PlayerPrefKeys::GetRemainMoneyOfGround(run.ground("Field2").id), 20);
    EXPECT_EQ(Main::Scripts::PetrolManager::Instance()->totalPetrol, 1);
    EXPECT_GT(run.stack().currentObjCount, 0);
    EXPECT_EQ(test::LevelRun::wallet(), run.stack().currentObjCount * 2);
}

}  // namespace
