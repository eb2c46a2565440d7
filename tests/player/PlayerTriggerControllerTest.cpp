/*
 * Follows contacts from the physics step to the things the player touches. Pads with trigger boxes
 * lie along z = 0, recording components write each call to one shared log, and StandAt puts the
 * character somewhere, runs a frame and returns what was heard. Around that, the tests switch
 * routing with canTrigger and canTriggerClickable, swap the normal volume for the magnet's, and
 * put notes in reach with the stack free or full. Most tests stand clear of the pads first, so
 * that the contact under test begins at a known frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/framework/save/GameEconomy.h"
#include "game/money/Money.h"
#include "game/money/StackMoney.h"
#include "game/player/IInteractable.h"
#include "game/player/MagnetTrigger.h"
#include "game/player/MoneyTrigger.h"
#include "game/player/PlayerTriggerController.h"
#include "game/upgrades/UpgradeWorldController.h"
#include "tests/player/PlayerWorld.h"

namespace {

using Main::Scripts::PlayerTriggerController;
using Main::Scripts::UI::UpgradeUI::Scripts::WorldUI::UpgradeWorldController;
using Log = std::vector<std::string>;

// An upgrade station that writes down every contact call it gets.
class RecordingStation final : public UpgradeWorldController {
public:
    // The log is held by reference and shared, so calls from several stations end up in one list
    // in the order they arrived.
    RecordingStation(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnInteractEnter() override { log_.push_back(name_ + ":enter"); }
    void OnInteractStay() override { log_.push_back(name_ + ":stay"); }
    void OnInteractExit() override { log_.push_back(name_ + ":exit"); }

private:
    Log& log_;
    std::string name_;
};

// Something touchable that only hears the start of a contact.
class RecordingInteractable final : public engine::Component, public Main::Scripts::IInteractable {
public:
    // It overrides the enter call alone, so staying and leaving add nothing to the log and a test
    // can compare just the starts.
    RecordingInteractable(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnInteractEnter() override { log_.push_back(name_ + ":enter"); }

private:
    Log& log_;
    std::string name_;
};

class PlayerTriggerControllerTest : public test::PlayerWorld {
protected:
    PlayerTriggerControllerTest() {
        // One physics step per frame, so that each frame shows one step's contacts.
        world.clock().fixedDeltaTime = kFrame;
        MakeCamera(50.0f);
        // The character starts ten units off the line of pads, so making a pad causes no contact
        // before a test moves it there.
        MakeCharacter({0, 0, -10});
    }

    [[nodiscard]] PlayerTriggerController& Triggers() const {
        return *player->playerTriggerController;
    }
    // A pad on the ground, 1 x 1, at x along the line z = 0.
    engine::SceneObject& Pad(const std::string& name, float x) {
        // The box is 1 wide, so a pad at x reaches from x - 0.5 to x + 0.5. As a trigger it
        // reports contacts without blocking the character.
        engine::SceneObject& pad = world.CreateObject(name);
        pad.transform().SetPosition({x, 0, 0});
        auto& box = pad.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({1, 0.2f, 1});
        return pad;
    }
    RecordingStation& Station(const std::string& name, float x) {
        return Pad(name, x).AddComponent<RecordingStation>(log, name);
    }
    // Puts the character at x on the line z = 0 and runs one frame; returns what was heard.
    Log StandAt(float x) {
        // Cleared first, so the result holds this one frame alone. The character is set down
        // rather than walked, so pads between the old and new place are not touched.
        log.clear();
        player->transform().SetPosition({x, 0, 0});
        Frames(1);
        return log;
    }
    // A note lying on the ground at x, its trigger on.
    Main::Scripts::Money& Note(float x) {
        engine::SceneObject& pad = Pad("note", x);
        auto& note = pad.AddComponent<Main::Scripts::Money>();
        // The note is given the pad's own box as its trigger.
        note.trigger = pad.GetComponent<engine::BoxCollider>();
        return note;
    }
    [[nodiscard]] Main::Scripts::StackMoney& Stack() const { return *player->stackMoney; }
    [[nodiscard]] bool SignUp() const {
        return player->maxCapacityText->transform().parent()->sceneObject().activeSelf();
    }
    // Press and release each get a frame of their own, so the press is seen before the pointer
    // goes up again.
    Log Touch() {
        log.clear();
        script->PointerDown(kScreenMiddle);
        Frames(1);
        script->PointerUp();
        Frames(1);
        return log;
    }

    Log log;
};

TEST_F(PlayerTriggerControllerTest, AContactStartsStaysEveryStepAndEnds) {
    Station("pad", 0);
    StandAt(-5);
    EXPECT_EQ(StandAt(0), Log{"pad:enter"});
    log.clear();
    Frames(30);
    // Thirty frames are thirty physics steps here, giving exactly one stay each and no second
    // enter.
    EXPECT_EQ(log, Log(30, "pad:stay"));
    EXPECT_EQ(StandAt(5), Log{"pad:exit"});
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayerTriggerControllerTest, TheNearestInteractableOnTheTouchedObjectOrAboveWins) {
    engine::SceneObject& parent = world.CreateObject("parent");
    parent.AddComponent<RecordingInteractable>(log, "parent");
    engine::SceneObject& pad = Pad("child", 0);
    pad.transform().SetParent(&parent.transform());
    pad.AddComponent<RecordingInteractable>(log, "child");
    // This pad carries no interactable of its own, so a touch on it is answered by the parent. The
    // other pad has one, which hides the parent's.
    Pad("plain", 3).transform().SetParent(&parent.transform());
    StandAt(-5);
    EXPECT_EQ(StandAt(0), Log{"child:enter"});
    StandAt(-5);
    EXPECT_EQ(StandAt(3), Log{"parent:enter"});
}

TEST_F(PlayerTriggerControllerTest, AScreenSwitchesRoutingOffUntilTheNextTouch) {
    Station("pad", 0);
    StandAt(-5);
    struct Row {
        const char* event;
        bool canTrigger;
        bool canTriggerClickable;
    };
    // Routing -> a screen opens -> Blocked -> it closes -> Waiting -> a touch -> Routing.
    const std::vector<Row> rows{
        {"screen opens", false, false},
        {"screen closes", false, true},
        {"touch", true, false},
    };
    // The rows form one sequence, each starting from the state the last one left, so their order
    // matters.
    for (const Row& row : rows) {
        const std::string event = row.event;
        if (event == "screen opens") {
            Triggers().canTrigger = false;
        } else if (event == "screen closes") {
            // Closing a screen sets only the clickable flag. Routing stays off until a touch turns
            // canTrigger on and clears the clickable flag, as the last row shows.
            Triggers().canTriggerClickable = true;
        } else {
            Touch();
        }
        Frames(1);
        EXPECT_EQ(Triggers().canTrigger, row.canTrigger) << event;
        EXPECT_EQ(Triggers().canTriggerClickable, row.canTriggerClickable) << event;
        // Standing on the pad while blocked or waiting reaches nothing.
        StandAt(0);
        // The second frame on the pad is the one judged. With routing on it is heard as a stay,
        // after the enter of the frame before; with routing off neither frame reaches the station.
        const Log heard = StandAt(0);
        EXPECT_EQ(heard.empty(), !row.canTrigger) << event;
        // Steps off the pad, so the next row begins with a new contact.
        StandAt(-5);
    }
}

TEST_F(PlayerTriggerControllerTest, AScreenThatClosesWithoutOpeningLeavesRoutingOn) {
    // The clickable flag is set while routing is already on. The touch then merely clears it, and
    // routing is never interrupted.
    Triggers().canTriggerClickable = true;
    Frames(1);
    EXPECT_TRUE(Triggers().canTrigger);
    Touch();
    EXPECT_TRUE(Triggers().canTrigger);
    EXPECT_FALSE(Triggers().canTriggerClickable);
}

TEST_F(PlayerTriggerControllerTest, LeavingWhileAScreenIsOpenStillEndsTheContact) {
    Station("pad", 0);
    StandAt(-5);
    StandAt(0);
    Triggers().canTrigger = false;
    // Stays are held back while routing is off, but the exit below still goes through. A station
    // that heard an enter can therefore undo it even if a screen opened in between.
    EXPECT_TRUE(StandAt(0).empty());
    EXPECT_EQ(StandAt(5), Log{"pad:exit"});
}

TEST_F(PlayerTriggerControllerTest, APlaceSwitchedOffMidContactReportsNoEnd) {
    RecordingStation& station = Station("pad", 0);
    StandAt(-5);
    StandAt(0);
    // Switching the station's object off ends the contact without an exit call, so an interactable
    // can't count on hearing one when it is deactivated.
    station.sceneObject().SetActive(false);
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayerTriggerControllerTest, TheMagnetSwapsTheVolumeThatReports) {
    // 1.5 away: beyond the normal reach, within the magnet's.
    Station("pad", 0);
    // The character stands at -2 and the pad's edge is at -0.5, which leaves the 1.5 gap.
    EXPECT_TRUE(StandAt(-1.5f - 0.5f).empty());

    Triggers().ChangeMoneyTriggers(true);
    EXPECT_TRUE(Triggers().magnetTrigger->sceneObject().activeSelf());
    EXPECT_FALSE(Triggers().moneyTrigger->sceneObject().activeSelf());
    EXPECT_TRUE(Triggers().magnet->activeSelf());
    EXPECT_TRUE(player->model->GetComponent<engine::Animator>()->GetBool("MagnetExist"));
    log.clear();
    // The character has not moved since the silent check above, so this enter comes purely from
    // the wider volume now in use.
    Frames(1);
    EXPECT_EQ(log, Log{"pad:enter"});

    Triggers().ChangeMoneyTriggers(false);
    EXPECT_FALSE(Triggers().magnetTrigger->sceneObject().activeSelf());
    EXPECT_TRUE(Triggers().moneyTrigger->sceneObject().activeSelf());
    EXPECT_FALSE(Triggers().magnet->activeSelf());
    EXPECT_FALSE(player->model->GetComponent<engine::Animator>()->GetBool("MagnetExist"));
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty());  // the magnet's contact ended with its volume, silently
}

TEST_F(PlayerTriggerControllerTest, WalkingIntoANoteCollectsItUnlessTheStackIsFull) {
    StandAt(-5);
    const int32_t before = Tavo::Corrin::GameEconomy::PlayerMoney();
    Note(0);
    StandAt(0);
    EXPECT_EQ(Stack().currentObjCount, 1);
    // The wallet is paid at the pickup itself, within the same frame in which the note joins the
    // stack.
    EXPECT_GT(Tavo::Corrin::GameEconomy::PlayerMoney(), before);

    StandAt(-5);
    // The count is set directly, so the stack is full before the second note is met. Touching that
    // note then raises the sign and the flag instead of collecting it.
    Stack().currentObjCount = Stack().stackSize;
    Main::Scripts::Money& full = Note(3);
    StandAt(3);
    EXPECT_TRUE(SignUp());
    EXPECT_TRUE(Triggers().isMaxCap);
    EXPECT_EQ(full.transform().parent(), nullptr);  // still on the ground
}

TEST_F(PlayerTriggerControllerTest, StandingOnANoteCollectsItOnlyWhileTheStackHasRoom) {
    // The character reaches the note while routing is off, so only continued contact is left.
    Main::Scripts::Money& note = Note(0);
    Triggers().canTrigger = false;
    StandAt(0);
    Triggers().canTrigger = true;
    // The stack is empty, so it is this flag, not the count, that holds the note back for five
    // frames. Once it is cleared, the next stay collects the note without a new enter.
    Triggers().isMaxCap = true;
    Frames(5);
    EXPECT_EQ(Stack().currentObjCount, 0);
    EXPECT_EQ(note.transform().parent(), nullptr);
    Triggers().isMaxCap = false;
    Frames(1);
    EXPECT_EQ(Stack().currentObjCount, 1);
}

TEST_F(PlayerTriggerControllerTest, TheMagnetModelAloneCanBeShown) {
    // Unlike ChangeMoneyTriggers, this shows or hides the model and leaves the normal volume in
    // use, so the reach does not change.
    Triggers().ActivateMagnet(true);
    EXPECT_TRUE(Triggers().magnet->activeSelf());
    EXPECT_TRUE(Triggers().moneyTrigger->sceneObject().activeSelf());
    Triggers().ActivateMagnet(false);
    EXPECT_FALSE(Triggers().magnet->activeSelf());
}

TEST_F(PlayerTriggerControllerTest, OtherMoversPassThroughTheCharacter) {
    EXPECT_FALSE(
        player->sceneObject().GetComponent<engine::CharacterController>()->detectCollisions());
}

}  // namespace
