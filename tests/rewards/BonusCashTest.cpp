/*
 * Plays the HUD's bonus cash offer in the built level and checks when its pile of money appears
 * and where it lands. A press picks the landing field from the character's position, and the ad
 * manager's result event, raised by the tests, then drops the pile above the character, from where
 * it travels to that field. The fixture builds on AdsLevel, so the tests steer only the walk, the
 * press and the video result. The last test also loads a second run from the same directory to
 * compare the saved money.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/money/GroundID.h"
#include "game/money/Money.h"
#include "game/money/MoneyPile.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/rewards/bonus/BonusCashUI.h"
#include "game/services/RwManager.h"
#include "game/ui/buttons/BetterButton.h"
#include "level/LevelRun.h"
#include "rewards/AdsLevel.h"
#include "rewards/PrizeHud.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::MoneyPile;
using Main::Scripts::RwManager;
using Main::Scripts::UI::BonusCashUI;

// The built level with ads; Field3 is open as well as Field1.
class BonusCashLevel : public test::AdsLevel {
public:
    // The base constructor has already loaded and started the level, so Field3 exists by the time
    // it is opened here.
    explicit BonusCashLevel(const std::filesystem::path& dir = {}) : AdsLevel(dir) {
        run.ground("Field3").SaveOpenedGround();
    }

    [[nodiscard]] static BonusCashUI& offer() { return *test::HudPart<BonusCashUI>(); }
    // Searches the world at each call, so a pile dropped since the last call is found too.
    [[nodiscard]] std::vector<MoneyPile*> Piles() {
        return run.world().FindObjectsOfType<MoneyPile>();
    }
    [[nodiscard]] glm::vec3 FieldAt(const std::string& name) const {
        return run.ground(name).transform().position();
    }
};

TEST(BonusCashTest, AFinishedVideoDropsOnePileOnTheOpenFieldNearestAtThePress) {
    BonusCashLevel level;
    ASSERT_TRUE(level.offer().sceneObject().activeInHierarchy());
    // No video is ready: the button waits behind its spinner.
    level.run.Seconds(0.5);
    EXPECT_FALSE(level.offer().bonusCashButton->interactable());
    Tavo::Corrin::UI::InGame::InGameUI& hud = *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
    ASSERT_EQ(hud.spinnerArray.size(), 1u);
    engine::SceneObject& spinner = *hud.spinnerArray[0];
    EXPECT_TRUE(spinner.activeSelf());
    // Nearest to Field2, which is closed; Field3 is the nearest open one.
    ASSERT_TRUE(level.run.WalkTo({3.0f, 0.0f, -12.0f}));
    level.offer().OnClickShowReward();
    // No video came: the press itself drops nothing.
    level.run.Seconds(1.0);
    EXPECT_TRUE(level.Piles().empty());

    // The walk separates the place of the press from the place of the result: the pile must appear
    // above the second but land on the field picked from the first.
    ASSERT_TRUE(level.run.WalkTo({-5.0f, 0.0f, -12.0f}));
    const glm::vec3 above = level.run.playerPosition() + glm::vec3(0.0f, 5.0f, 0.0f);
    // Every video result brings the HUD's spinners back.
    spinner.SetActive(false);
    // Two near misses come before the real result: the right reward with a failed video, then a
    // finished video with another game's reward. Neither may drop a pile.
    level.ads->OnRewardedAdResultCallback.Raise(RwManager::RwCallback::Failed, "BonusCash");
    EXPECT_TRUE(spinner.activeSelf());
    level.Finish("ChestGame");
    level.run.Frames(1);
    EXPECT_TRUE(level.Piles().empty());

    level.Finish("BonusCash");
    const std::vector<MoneyPile*> piles = level.Piles();
    ASSERT_EQ(piles.size(), 1u);
    const engine::Ref<MoneyPile> pile(*piles[0]);
    EXPECT_NEAR(glm::distance(pile->transform().position(), above), 0.0f, 0.01f);
    level.run.Seconds(0.7);
    const glm::vec3 landed = pile->transform().position();
    const glm::vec3 field3 = level.FieldAt("Field3");
    EXPECT_NEAR(landed.x, field3.x, 0.01f);
    EXPECT_NEAR(landed.y, field3.y, 0.01f);
    EXPECT_NEAR(landed.z, field3.z, 0.01f);
    // Still one pile, so the flight moved the same heap and made no second one.
    EXPECT_EQ(level.Piles().size(), 1u);
}

// Without a video to show, or in ad-free mode, the result comes before the request returns,
// that is before the press has chosen where the heap lands.
TEST(BonusCashTest, AVideoFinishedBeforeTheRequestReturnsStillLandsOnTheNearestField) {
    BonusCashLevel level;
    const engine::Subscription answerAtOnce = level.ads->OnRewardedAdResultCallback.Subscribe(
        [&level](RwManager::RwCallback result, const std::string& reward) {
            // The nested Finished result reaches this handler as well; testing for Failed keeps it
            // from answering itself without end.
            if (result == RwManager::RwCallback::Failed && reward == "BonusCash") {
                level.Finish("BonusCash");
            }
        });
    ASSERT_TRUE(level.run.WalkTo({3.0f, 0.0f, -12.0f}));
    level.offer().OnClickShowReward();
    level.run.Seconds(0.7);
    const std::vector<MoneyPile*> piles = level.Piles();
    ASSERT_EQ(piles.size(), 1u);
    const glm::vec3 landed = piles[0]->transform().position();
    EXPECT_NEAR(glm::distance(landed, level.FieldAt("Field3")), 0.0f, 0.01f);
}

TEST(BonusCashTest, WithNoOpenFieldNearerThePileLandsOnTheLastLandingPoint) {
    BonusCashLevel level;
    level.offer().FindNearestField();
    const glm::vec3 first = level.offer().nearestFieldPos;
    EXPECT_EQ(first, level.FieldAt("Field1"));
    // Every field closed: the point stays.
    for (const char* name : {"Field1", "Field3"}) {
        // Both the ground and its controller are reset, so the result does not depend on which of
        // the two the search asks.
        level.run.ground(name).ResetID();
        level.run.ground(name)._unlockableFieldController->isOpenedBefore = false;
    }
    // From this spot the other tests get Field3 as the nearest open field, so a closed field that
    // still counted would move the point.
    level.run.WalkTo({3.0f, 0.0f, -12.0f});
    level.offer().FindNearestField();
    EXPECT_EQ(level.offer().nearestFieldPos, first);
}

TEST(BonusCashTest, TheCollectedPileKeepsWalletStackAndARestartInAgreement) {
    // The directory outlives the inner block: the first level is gone before the second run loads
    // from it.
    const test::TempDir dir;
    int32_t wallet = 0;
    int32_t notes = 0;
    {
        BonusCashLevel level(dir.Path());
        ASSERT_TRUE(level.run.WalkTo({5.0f, 0.0f, -12.0f}));
        level.offer().OnClickShowReward();
        level.Finish("BonusCash");
        level.run.Seconds(1.0);
        ASSERT_EQ(level.Piles().size(), 1u);
        const MoneyPile& pile = *level.Piles()[0];
        // Stopping within 0.1 of the landing point puts the character on the heap, and the second
        // that follows gives the notes time to leave it.
        ASSERT_TRUE(level.run.WalkTo(level.FieldAt("Field3"), 0.1f));
        level.run.Seconds(1.0);
        // Every note of the heap went onto the stack.
        for (const auto& note : pile._monies) {
            EXPECT_NE(note->transform().parent(), &pile.transform());
        }
        wallet = test::LevelRun::wallet();
        notes = level.run.stack().currentObjCount;
        EXPECT_GT(wallet, 0);
        // The stack is compared with the number of notes that belongs to the wallet's amount, so
        // the check holds whatever the heap was worth.
        EXPECT_EQ(notes, level.run.stack().NotesFor(wallet));
    }
    test::LevelRun again(dir.Path());
    again.Load();
    again.Tap();
    EXPECT_EQ(test::LevelRun::wallet(), wallet);
    EXPECT_EQ(again.stack().currentObjCount, notes);
}

}  // namespace
