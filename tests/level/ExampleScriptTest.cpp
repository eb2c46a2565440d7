#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/petrol/PetrolManager.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::PlayerPrefKeys;

nlohmann::json Script(const std::string& name) {
    std::ifstream file(std::string(CASHCROP_ASSETS_DIR) + "/scripts/" + name);
    return nlohmann::json::parse(file);
}

// As `sim` plays them: the first run of a fresh saved state shows the opening cutscene.
void PlayScript(test::LevelRun& run, const std::string& name) {
    run.Load("GameScene1", test::LevelRun::Opening::Plays);
    run.Play(Script(name));
    run.Seconds(30.0);
}

// The input scripts the README shows, played one after the other on the same saved state, as
// three `sim` runs on one data folder would: collect the first notes, open the second field
// and pick up its can; then pay what is left toward the third field; then just load.
TEST(LevelExampleScriptTest, TheReadmeScriptsOpenAFieldThenLeaveTheNextOneHalfPaid) {
    const test::TempDir data;
    {
        test::LevelRun run(data.Path());
        PlayScript(run, "first-field.json");
        EXPECT_TRUE(run.ground("Field2").IsOpened());
        EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(run.ground("Field2").id), 20);
        EXPECT_EQ(Main::Scripts::PetrolManager::Instance()->totalPetrol, 1);
        EXPECT_GT(run.stack().currentObjCount, 0);
        EXPECT_EQ(test::LevelRun::wallet(), run.stack().currentObjCount * 2);
    }
    int32_t paid = 0;
    {
        test::LevelRun run(data.Path());
        const int32_t carried = test::LevelRun::wallet();
        PlayScript(run, "half-pay-field3.json");
        paid = PlayerPrefKeys::GetRemainMoneyOfGround(run.ground("Field3").id);
        EXPECT_EQ(paid, carried) << "everything carried went into the third field";
        EXPECT_FALSE(run.ground("Field3").IsOpened());
    }
    test::LevelRun run(data.Path());
    run.Load();
    const auto& display = run.unlockable("Field3");
    const int32_t price = display.requirements[0].requiredAmount;
    EXPECT_FLOAT_EQ(display.fillBars[0]->fill, static_cast<float>(paid) / price);
    EXPECT_EQ(display.remainingTexts[0]->text, "$" + std::to_string(price - paid) + " ");
    EXPECT_EQ(Main::Scripts::PetrolManager::Instance()->totalPetrol, 1);
    EXPECT_TRUE(run.ground("Field2").IsOpened());
}

}  // namespace
