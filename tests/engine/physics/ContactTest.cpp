/*
 * Pins down contact callbacks: who hears them, in what order, and when they stop. A step reports
 * an overlapping pair as start when it is new, stay while it lasts and end when it separates, and
 * probes write each callback to a log that is compared line by line. A note touching the character
 * gives three lines: for the note, for the character's volume, and for the player object that
 * carries the body. Taking a collider out of play drops its contacts at once, without an end.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Within a contact the collider created first hears first, so these lists fit only when the note
// was made before the character. The player comes last, as the owner of the volume's body.
Log Starts(const std::string& note) {
    return {note + " start volume", "volume start " + note, "player start " + note};
}
Log Stays(const std::string& note) {
    return {note + " stay volume", "volume stay " + note, "player stay " + note};
}
Log Ends(const std::string& note) {
    return {note + " end volume", "volume end " + note, "player end " + note};
}

Log Heard(const Log& log, const std::string& who) {
    Log heard;
    // The space closes the name, so a longer name with the same beginning isn't picked up.
    std::copy_if(log.begin(), log.end(), std::back_inserter(heard),
                 [&](const std::string& line) { return line.starts_with(who + " "); });
    return heard;
}

using Contacts = PhysicsFixture;

TEST_F(Contacts, WalkingThroughANoteStartsStaysEveryStepAndEndsOnce) {
    Note("note");
    Character player = MakeCharacter("player");
    // The volume reaches the note while |x| <= 0.4; the character walks 0.1 per step.
    for (int step = 0; step <= 20; ++step) {
        // The positions stay 0.05 clear of the limit of 0.4, so rounding can't tip a step: step 6
        // is at -0.45, step 7 at -0.35, step 14 at 0.35 and step 15 at 0.45.
        player.root.transform().SetPosition({-1.05f + 0.1f * static_cast<float>(step), 0, 0});
        const Log heard = Step();
        if (step < 7 || step > 15) {
            EXPECT_EQ(heard, Log{}) << "step " << step;
        } else if (step == 7) {
            EXPECT_EQ(heard, Starts("note")) << "step " << step;
        } else if (step < 15) {
            EXPECT_EQ(heard, Stays("note")) << "step " << step;
        } else {
            EXPECT_EQ(heard, Ends("note")) << "step " << step;
        }
    }
}

TEST_F(Contacts, StandingStillStaysOncePerPhysicsStep) {
    Note("note");
    MakeCharacter("player");
    EXPECT_EQ(Step(), Starts("note"));
    // A long frame runs three physics steps: three stays.
    log.clear();
    // The extra 0.001 keeps rounding from losing the third step.
    world.Step(3 * world.clock().fixedDeltaTime + 0.001f);
    Log expected;
    for (int i = 0; i < 3; ++i) {
        const Log stays = Stays("note");
        expected.insert(expected.end(), stays.begin(), stays.end());
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(physics().contactCount(), 1u);
}

TEST_F(Contacts, WithinAStepEndsComeFirstThenStartsThenStays) {
    Note("B", {0.5f, 0, 0});
    Note("A", {-0.5f, 0, 0});
    Note("C", {0, 0, 0});
    Character player = MakeCharacter("player", {-0.3f, 0, 0});
    EXPECT_EQ(Heard(Step(), "player"), (Log{"player start A", "player start C"}));
    player.root.transform().SetPosition({0.3f, 0, 0});
    // The reach is 0.4, and from x = 0.3 A is 0.8 away, B 0.2 and C 0.3. B was created before A,
    // so ending A first shows that the kind of callback outranks creation order.
    EXPECT_EQ(Heard(Step(), "player"), (Log{"player end A", "player start B", "player stay C"}));
}

TEST_F(Contacts, CallbacksFollowTheCollidersCreationOrder) {
    Note("c", {0.2f, 0, 0});
    Note("a", {-0.2f, 0, 0});
    Note("b", {0, 0, 0.1f});
    MakeCharacter("player");
    // Sorting by name or along x would give another order; c, a, b is the order in which the notes
    // were made.
    EXPECT_EQ(Heard(Step(), "player"), (Log{"player start c", "player start a", "player start b"}));
}

TEST_F(Contacts, ANoteThatMovesOrChangesIsSeenWhereItIsNow) {
    SceneObject& note = Note("note");
    MakeCharacter("player", {0.35f, 0, 0});
    EXPECT_EQ(Step(), Starts("note"));
    // Just out of reach, still inside its fattened broadphase bounds.
    note.transform().SetPosition({-0.06f, 0, 0});
    // The distance is now 0.35 + 0.06 = 0.41 against a reach of 0.15 + 0.25 = 0.4, so the exact
    // shapes must decide.
    EXPECT_EQ(Step(), Ends("note"));
    note.transform().SetPosition({100, 0, 0});
    EXPECT_EQ(Step(), Log{});
    note.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), Starts("note"));
    // A new size without a move must count too: the reach falls to 0.005 + 0.25 = 0.255, short of
    // the 0.35 between them.
    Get<BoxCollider>(note).SetSize({0.01f, 0.05f, 0.01f});
    EXPECT_EQ(Step(), Ends("note"));
}

// Only the transforms that moved are read each step: moves that reach a note through its
// parent, or while it is switched off, must still place it.
TEST_F(Contacts, ANoteMovedThroughItsParentOrWhileOffIsSeenWhereItIsNow) {
    SceneObject& tray = world.CreateObject("tray");
    SceneObject& note = Note("note", {100, 0, 0});
    note.transform().SetParent(&tray.transform());
    SceneObject& spare = Note("spare", {100, 0, 5});
    MakeCharacter("player");
    EXPECT_EQ(Step(), Log{});
    // Only the tray is moved; the note goes with it from x = 100 to 0, and with the next move to
    // 1, out of reach.
    tray.transform().SetPosition({-100, 0, 0});
    EXPECT_EQ(Step(), Starts("note"));
    tray.transform().SetPosition({-99, 0, 0});
    EXPECT_EQ(Step(), Ends("note"));
    Get<BoxCollider>(spare).SetEnabled(false);
    spare.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), Log{});
    Get<BoxCollider>(spare).SetEnabled(true);
    EXPECT_EQ(Step(), Starts("spare"));
    // Moved, then destroyed at the end of the frame.
    spare.transform().SetPosition({0, 0, 0.1f});
    // Destruction waits for the end of the frame, so the next step still sees the spare, 0.1 aside
    // and within reach. After that it is gone without an end callback.
    world.Destroy(spare);
    EXPECT_EQ(Step(), Stays("spare"));
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(physics().colliderCount(), 2u);
}

TEST_F(Contacts, ATurnedNoteCoversWhatItsLengthReaches) {
    SceneObject& note = Note("note");
    // The note is 0.3 wide and 0.6 long; the volume reaches 0.25 either side.
    MakeCharacter("player", {0.5f, 0, 0});
    EXPECT_EQ(Step(), Log{});
    note.transform().SetEulerAngles({0, 90, 0});
    // The turn puts the half length of 0.3 along x, and 0.3 + 0.25 = 0.55 covers the distance of
    // 0.5. The half width gave only 0.15 + 0.25 = 0.4.
    EXPECT_EQ(Step(), Starts("note"));
    note.transform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Step(), Ends("note"));
}

TEST_F(Contacts, HeightIntervalsMustOverlap) {
    struct Case {
        const char* name;
        float noteHeight;
        bool touches;
    };
    // The note spans [y, y + 0.05]; the volume spans [0, 1].
    const Case cases[] = {
        {"on the ground", 0.0f, true}, {"reaching into the top", 0.98f, true},
        {"just above", 1.01f, false},  {"high above", 5.0f, false},
        {"just below", -0.06f, false},
    };
    for (const Case& c : cases) {
        SceneObject& note = Note("note", {0, c.noteHeight, 0});
        Character player = MakeCharacter("player");
        // At -0.06 the note's top is at -0.01, just under the volume; at 0.98 it begins inside the
        // volume and sticks out above, which is enough.
        EXPECT_EQ(Step(), c.touches ? Starts("note") : Log{}) << c.name;
        note.SetActive(false);
        player.root.SetActive(false);
        EXPECT_EQ(Step(), Log{}) << c.name << ": switching off ends contacts silently";
        world.Destroy(note);
        world.Destroy(player.root);
    }
}

// A pair is reported when at least one side is a trigger, at least one has a body or is a
// controller, and neither is a controller with detection off. Two solid bodies overlap without a
// callback.
TEST(ContactRules, NeedATriggerAndSomethingThatMoves) {
    enum class Kind { Static, Body, Controller, QuietController };
    struct Side {
        Kind kind;
        bool trigger;
    };
    struct Case {
        const char* name;
        Side a;
        Side b;
        bool touches;
    };
    const Case cases[] = {
        {"static trigger, static trigger", {Kind::Static, true}, {Kind::Static, true}, false},
        {"static solid, static trigger", {Kind::Static, false}, {Kind::Static, true}, false},
        {"body trigger, static trigger", {Kind::Body, true}, {Kind::Static, true}, true},
        {"body trigger, static solid", {Kind::Body, true}, {Kind::Static, false}, true},
        {"body solid, static trigger", {Kind::Body, false}, {Kind::Static, true}, true},
        {"body solid, static solid", {Kind::Body, false}, {Kind::Static, false}, false},
        {"body trigger, body trigger", {Kind::Body, true}, {Kind::Body, true}, true},
        {"body solid, body solid", {Kind::Body, false}, {Kind::Body, false}, false},
        {"controller, static trigger", {Kind::Controller, false}, {Kind::Static, true}, true},
        {"controller, static solid", {Kind::Controller, false}, {Kind::Static, false}, false},
        {"controller not detecting, static trigger",
         {Kind::QuietController, false},
         {Kind::Static, true},
         false},
        {"body trigger, controller not detecting",
         {Kind::Body, true},
         {Kind::QuietController, false},
         false},
    };
    for (const Case& c : cases) {
        World world;
        Log log;
        const auto make = [&](const std::string& name, Side side) {
            SceneObject& object = world.CreateObject(name);
            Collider* collider = nullptr;
            // A controller is itself the collider and counts as solid and moving without a body,
            // so its side's trigger flag is not used.
            if (side.kind == Kind::Controller || side.kind == Kind::QuietController) {
                auto& controller = object.AddComponent<CharacterController>();
                controller.SetDetectCollisions(side.kind == Kind::Controller);
                collider = &controller;
            } else {
                if (side.kind == Kind::Body) {
                    object.AddComponent<PhysicsBody>();
                }
                collider = &object.AddComponent<SphereCollider>();
                collider->SetIsTrigger(side.trigger);
            }
            object.AddComponent<ContactProbe>(log);
        };
        make("a", c.a);
        make("b", c.b);
        world.Step(world.clock().fixedDeltaTime);
        EXPECT_EQ(log, (c.touches ? Log{"a start b", "b start a"} : Log{})) << c.name;
    }
}

TEST_F(Contacts, CollidersOfOneBodyNeverTouchEachOther) {
    Character player = MakeCharacter("player");
    player.root.AddComponent<BoxCollider>();  // a solid part of the same body
    auto& controller = player.root.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    // Volume, box and capsule overlap, and the volume is a trigger that moves, so the shared body
    // is what keeps them from making contacts.
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(Contacts, TheCharacterWithAQuietControllerHearsOnlyItsTriggerVolume) {
    Note("note");
    Character player = MakeCharacter("player");
    auto& controller = player.root.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    // With detection on, the capsule would touch the note as well and add lines of its own.
    controller.SetDetectCollisions(false);
    EXPECT_EQ(Step(), Starts("note"));
}

// Each way of taking a collider out of contacts, and of putting it back.
struct SwitchCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    // Called with false to take the collider out and with true to put it back.
    std::function<void(SceneObject& note, Character& player, bool on)> set;
};

class SwitchingOff : public PhysicsFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchingOff, EndsContactsWithoutEndCallbacksAndStartsAfreshWhenBack) {
    SceneObject& note = Note("note");
    Character player = MakeCharacter("player");
    const auto set = [&](bool on) { GetParam().set(note, player, on); };
    EXPECT_EQ(Step(), Starts("note"));
    EXPECT_EQ(Step(), Stays("note"));

    set(false);
    // The contacts go at the moment of switching, before a step runs, so no pair is left that
    // could end later.
    EXPECT_EQ(physics().contactCount(), 0u);
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(Step(), Log{});
    set(true);
    EXPECT_EQ(Step(), Starts("note"));
    EXPECT_EQ(Step(), Stays("note"));

    // Off and on again between two steps still counts as a new contact.
    set(false);
    set(true);
    EXPECT_EQ(Step(), Starts("note"));
}

// Without an enabled body the volume is a static collider, and two static colliders don't touch.
// With detection off the body stays, but its colliders take no part.
INSTANTIATE_TEST_SUITE_P(
    Physics, SwitchingOff,
    ::testing::Values(
        SwitchCase{"NoteCollider", [](SceneObject& note, Character&,
                                      bool on) { Get<BoxCollider>(note).SetEnabled(on); }},
        SwitchCase{"NoteObject",
                   [](SceneObject& note, Character&, bool on) { note.SetActive(on); }},
        SwitchCase{"VolumeCollider",
                   [](SceneObject&, Character& player, bool on) { player.trigger.SetEnabled(on); }},
        SwitchCase{"VolumeObject",
                   [](SceneObject&, Character& player, bool on) { player.volume.SetActive(on); }},
        SwitchCase{"Body",
                   [](SceneObject&, Character& player, bool on) { player.body.SetEnabled(on); }},
        SwitchCase{"BodyDetection", [](SceneObject&, Character& player,
                                       bool on) { player.body.SetDetectCollisions(on); }}),
    [](const ::testing::TestParamInfo<SwitchCase>& param) { return param.param.name; });

TEST_F(Contacts, CallbacksThatSwitchOffOrDestroyOthersAreSafe) {
    SceneObject& a = Note("a", {-0.1f, 0, 0});
    SceneObject& b = Note("b", {0, 0, 0});
    SceneObject& c = Note("c", {0.1f, 0, 0});
    Character player = MakeCharacter("player");
    // The player's probe is the last to hear a contact, so all three lines for a are written
    // before b goes off. The start of b, next in order, is then skipped, while c lives until the
    // end of the frame and still gives its three lines.
    Get<ContactProbe>(player.root).onStart = [&](Collider& other) {
        if (&other.sceneObject() == &a) {
            b.SetActive(false);
            world.Destroy(c);  // destruction waits for the end of the frame
        }
    };
    Log expected = Starts("a");
    const Log startC = Starts("c");
    expected.insert(expected.end(), startC.begin(), startC.end());
    EXPECT_EQ(Step(), expected);
    EXPECT_EQ(Step(), Stays("a"));
}

TEST_F(Contacts, ACallbackThatSwitchesOffTheCharactersVolumeStopsItsCallbacks) {
    SceneObject& a = Note("a", {-0.1f, 0, 0});
    Note("b", {0.1f, 0, 0});
    Character player = MakeCharacter("player");
    // The note hears first, so the volume goes off before its own line and the player's are
    // written. The contact with b needs the same volume and is dropped too.
    Get<ContactProbe>(a).onStart = [&](Collider&) { player.volume.SetActive(false); };
    EXPECT_EQ(Step(), Log{"a start volume"});
    EXPECT_EQ(Step(), Log{});
}

TEST_F(Contacts, ACallbackThatSwitchesOffItsOwnObjectLeavesOtherContactsAlone) {
    SceneObject& a = Note("a", {-0.1f, 0, 0});
    Note("b", {0.1f, 0, 0});
    MakeCharacter("player");
    // Switching off a cancels the rest of its contact, even the lines of the volume and the
    // player, which are still active. The contact with b goes on as usual.
    Get<ContactProbe>(a).onStart = [&](Collider&) { a.SetActive(false); };
    Log expected{"a start volume"};
    const Log startB = Starts("b");
    expected.insert(expected.end(), startB.begin(), startB.end());
    EXPECT_EQ(Step(), expected);
    EXPECT_EQ(Step(), Stays("b"));
}

TEST_F(Contacts, DestroyingTheCharacterFromACallbackIsSafe) {
    Note("a", {-0.1f, 0, 0});
    SceneObject& b = Note("b", {0.1f, 0, 0});
    Character player = MakeCharacter("player");
    // This runs at the fourth line, but the character lives until the frame ends, so both contacts
    // still write their three lines, 6 in all.
    Get<ContactProbe>(b).onStart = [&](Collider&) { world.Destroy(player.root); };
    EXPECT_EQ(Step().size(), 6u);
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(physics().colliderCount(), 2u);
}

}  // namespace
}  // namespace engine::testing
