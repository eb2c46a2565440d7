/*
 * Covers the player object as the meeting point of its parts: the sign shown when the stack is
 * full, the model, the carried stack, the wallet, the first-start report and the debug button. The
 * sign and the trigger controller's isMaxCap flag are changed together by OpenMaxCapacity and
 * CloseMaxCapacity, so most sign tests check both. Both fixtures build the camera and character in
 * their constructors, so everything the player does on start has already happened when a test body
 * begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/debug/DebugButtons.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/GameEconomy.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerTriggerController.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "tests/player/PlayerWorld.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::Player;
using Tavo::Corrin::GameEconomy;

class PlayerTest : public test::PlayerWorld {
protected:
    PlayerTest() {
        MakeCamera(50.0f);
        MakeCharacter();
        // The subscription is kept in a member so that the count of openings goes on through the
        // whole test.
        opened = player->OnOpenedMaxText.Subscribe([this] { ++openings; });
    }

    // The text is a child of the sign, and it is the parent that gets switched on and off.
    [[nodiscard]] engine::SceneObject& Sign() const {
        return player->maxCapacityText->transform().parent()->sceneObject();
    }
    [[nodiscard]] bool SignUp() const { return Sign().activeSelf(); }
    [[nodiscard]] bool MaxCap() const { return player->playerTriggerController->isMaxCap; }
    // Fills the stack to its capacity without touching the wallet.
    void SetStackFull(bool full) {
        Main::Scripts::StackMoney& stack = *player->stackMoney;
        // Not full means one note short of the capacity, the closest case to the limit.
        stack.currentObjCount = full ? stack.stackSize : stack.stackSize - 1;
    }

    int openings = 0;
    engine::Subscription opened;
};

TEST_F(PlayerTest, TheFullSignOpensOnce) {
    EXPECT_FALSE(SignUp());
    player->OpenMaxCapacity();
    // The second call finds the sign already up and raises no further event, so listeners hear one
    // opening.
    player->OpenMaxCapacity();
    EXPECT_TRUE(SignUp());
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(MaxCap());
}

TEST_F(PlayerTest, ClosingTheSignDependsOnTheConditionAndTheStack) {
    struct Case {
        bool full;
        bool isCondition;
        bool signAfter;
    };
    const std::vector<Case> cases{
        {true, true, true},    // still full: the sign stays, but notes may be collected again
        {true, false, false},  // hidden whatever the stack holds
        {false, true, false},
        {false, false, false},
    };
    for (const Case& c : cases) {
        SetStackFull(c.full);
        player->OpenMaxCapacity();
        player->CloseMaxCapacity(c.isCondition);
        EXPECT_EQ(SignUp(), c.signAfter) << c.full << c.isCondition;
        // The flag is cleared in all four rows, even in the first, where the sign stays up. Sign
        // and flag can therefore differ after a close.
        EXPECT_FALSE(MaxCap()) << c.full << c.isCondition;
        // The first row leaves its sign up. Closing with false always hides it, so the next row's
        // opening starts from a hidden sign.
        player->CloseMaxCapacity(false);
    }
}

TEST_F(PlayerTest, ClosingAHiddenSignChangesNothing) {
    // The flag is set by hand while the sign is down. It must survive the call, which shows that
    // closing stops early when there is no sign to close.
    player->playerTriggerController->isMaxCap = true;
    player->CloseMaxCapacity(false);
    EXPECT_TRUE(MaxCap());
    EXPECT_FALSE(SignUp());
}

TEST_F(PlayerTest, TheSignRisesAndChangesItsText) {
    engine::WorldLabel& label = *player->maxCapacityText;
    EXPECT_EQ(label.text, "MAX");
    player->ChangeMaxCapacityPos(0.7f);
    EXPECT_EQ(label.transform().localPosition(), glm::vec3(0.0f, 0.7f, 0.0f));
    player->ChangeCapacityText(true);
    EXPECT_EQ(label.text, "OVERLOADED");
    player->ChangeCapacityText(false);
    EXPECT_EQ(label.text, "MAX");
}

TEST_F(PlayerTest, HidingTheModelTakesTheSignDownToo) {
    SetStackFull(true);
    player->OpenMaxCapacity();
    player->ClosePlayerModel();
    EXPECT_FALSE(player->model->activeSelf());
    EXPECT_FALSE(SignUp());
    // Only the model is checked after reopening; the sign has to be opened again by its own call.
    player->OpenPlayerModel();
    EXPECT_TRUE(player->model->activeSelf());
}

TEST_F(PlayerTest, TheFirstStartIsReportedOnceAndAimsAtSixtyFrames) {
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(engine::Prefs::GetInt("StatedAlreadyStarted"), 1);
    const auto started = [] {
        // Counts by name, because the recorder may hold other events as well.
        int count = 0;
        for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
            count += event.name == "started_state" ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(started(), 1);
    // The destroyed player gets a frame to go away before a second one is made in the same world.
    // The stored StatedAlreadyStarted value is still 1, so the second start adds no report.
    world.Destroy(player->sceneObject());
    Frames(1);
    MakeCharacter();
    EXPECT_EQ(started(), 1);
}

TEST_F(PlayerTest, TheGetMoneyButtonPaysAThousand) {
    auto& buttons = world.System<engine::DebugButtons>();
    ASSERT_FALSE(buttons.buttons().empty());
    const auto& button = buttons.buttons().front();
    EXPECT_EQ(button.label, "Get Money");
    EXPECT_EQ(button.priority, 0);
    const int32_t before = GameEconomy::PlayerMoney();
    ASSERT_TRUE(buttons.Press("Get Money"));
    Frames(1);
    EXPECT_EQ(GameEconomy::PlayerMoney(), before + 1000);
}

TEST_F(PlayerTest, QuittingFinishesEveryTweenFirst) {
    bool landed = false;
    // The tween needs 5 s and no frame is run, so its completion can come only from Quit. KillAll
    // returning 0 then shows that no tween is left behind.
    engine::Tweens::Float(0.0f, 1.0f, 5.0f, [](float) {}).OnComplete([&landed] { landed = true; });
    world.Quit();
    EXPECT_TRUE(landed);
    EXPECT_EQ(engine::Tweens::KillAll(), 0);
}

TEST_F(PlayerTest, TheCarriedStackHoldsSixtyNotesPerCapacityLevel) {
    // The level is stored after the player has started, so the new size appears once
    // AdjustPlayerCapacity reads it: 3 levels of 60 notes give 180.
    engine::Prefs::SetInt("CapacityLevel", 3);
    player->stackMoney->AdjustPlayerCapacity();
    EXPECT_EQ(player->stackMoney->stackSize, 180);
}

class PlayerMoneyTest : public test::PlayerWorld {
protected:
    PlayerMoneyTest() {
        MakeCamera(50.0f);
        MakeCharacter();
    }
};

TEST_F(PlayerMoneyTest, TheWalletViewReadsAndChangesTheStoredBalance) {
    Main::Scripts::PlayerMoney& money = *player->playerMoney;
    // Starts from an empty balance, so the sums below don't depend on what a new store grants.
    GameEconomy::ResetPlayerMoney();
    EXPECT_FALSE(money.HasMoney());
    money.AddMoney(120);
    EXPECT_EQ(money.Money(), 120);
    EXPECT_TRUE(money.HasMoney());
    // The limit is inclusive: a balance of 120 pays for 120 but not for 121.
    EXPECT_TRUE(money.HasEnoughMoney(120));
    EXPECT_FALSE(money.HasEnoughMoney(121));
    // Spending more than the balance spends the balance.
    money.SpendMoney(500);
    // Spending 500 from 120 leaves 0 rather than -380, and the stored balance agrees with the
    // view.
    EXPECT_EQ(money.Money(), 0);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
}

}  // namespace
