/*
 * Drives an on-screen joystick with scripted pointer and key input and checks the direction it
 * reports and how its background and handle move. A press puts the background under the finger,
 * movement from there is divided by the background's radius to give the input, and release clears
 * it. A button placed over the joystick area shows which of the two receives a press, and a
 * doubled screen shows that distances are measured in canvas units.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/UiScene.h"

using engine::FloatingJoystick;
using engine::Key;
using engine::UiRect;
using test::UiScene;

namespace {

// The middle of the default 1125 by 2436 screen, far enough from the edges and the button for the
// drags used here.
constexpr glm::vec2 kCenter{562.5f, 1218.0f};

// A full-screen joystick area under a button in the top-right corner.
class FloatingJoystickTest : public ::testing::Test {
protected:
    // The size is a parameter so that a derived fixture can run the same scene on another screen.
    explicit FloatingJoystickTest(int width = 1125, int height = 2436) : ui(width, height) {
        UiRect& area = ui.FullScreen("JoystickArea");
        joystick = &area.sceneObject().AddComponent<FloatingJoystick>();
        background = &Centered("Background", area.transform(), {300, 300});
        handle = &Centered("Handle", background->transform(), {100, 100});
        joystick->background = background;
        joystick->handle = handle;
        // Added after the area, and overlapping it, so that it lies on top and takes the presses
        // made over it.
        button = &ui.AddButton("Button", {1000, 2300}, {150, 150});
        // One frame runs the new components before a test begins, which is when the background
        // must already be hidden.
        ui.Frames(1);
    }

    UiRect& Centered(const std::string& name, engine::Transform& parent, glm::vec2 size) {
        auto& rect = ui.world.CreateObject(name, &parent).AddComponent<UiRect>();
        rect.SetSizeDelta(size);
        return rect;
    }

    [[nodiscard]] bool backgroundShown() const { return background->sceneObject().activeSelf(); }

    UiScene ui;
    FloatingJoystick* joystick = nullptr;
    UiRect* background = nullptr;
    UiRect* handle = nullptr;
    engine::Button* button = nullptr;
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(FloatingJoystickTest, DragsGiveADirectionOfLengthAtMostOne) {
    struct Case {
        const char* name;
        glm::vec2 drag;  // from the press, in canvas units; the background radius is 150
        float deadZone;
        bool snapX, snapY;
        glm::vec2 direction;
    };
    const float d = 0.70710677f;
    // Drags are divided by 150, so (60, -90) gives (0.4, -0.6), and (300, 400) has length 3.33 and
    // is shortened to (0.6, 0.8). The dead zone only zeroes short input: 0.1 becomes 0, while 0.3
    // stays 0.3 and is not rescaled. A snapped axis becomes -1, 0 or 1 before the length is
    // limited: (0.4, 0.1) snaps to (1, 0.1), whose length of 1.005 brings it to (0.995, 0.0995).
    const Case cases[] = {
        {"inside the range", {75, 0}, 0, false, false, {0.5f, 0}},
        {"inside, diagonal", {60, -90}, 0, false, false, {0.4f, -0.6f}},
        {"at the edge", {0, 150}, 0, false, false, {0, 1}},
        {"beyond the range clamps", {450, 0}, 0, false, false, {1, 0}},
        {"beyond, diagonal", {300, 400}, 0, false, false, {0.6f, 0.8f}},
        {"inside the dead zone", {15, 0}, 0.2f, false, false, {0, 0}},
        {"past the dead zone", {45, 0}, 0.2f, false, false, {0.3f, 0}},
        {"snap x, mostly sideways", {60, 15}, 0, true, false, {0.99503719f, 0.09950372f}},
        {"snap x, mostly up", {10, 100}, 0, true, false, {0, 0.6666667f}},
        {"snap y, mostly sideways", {100, 10}, 0, false, true, {0.6666667f, 0}},
        {"snap both, diagonal", {50, 50}, 0, true, true, {d, d}},
        {"snap both, left", {-90, 5}, 0, true, true, {-1, 0}},
    };
    for (const Case& c : cases) {
        joystick->deadZone = c.deadZone;
        joystick->snapX = c.snapX;
        joystick->snapY = c.snapY;
        ui.Press(kCenter).Move(kCenter + c.drag);
        const glm::vec2 direction = joystick->Direction();
        ExpectVec(direction, c.direction, c.name);
        EXPECT_LE(glm::length(direction), 1.0f + 1e-6f) << c.name;
        // At the default handle range, full input moves the handle by the whole radius of 150.
        ExpectVec(handle->anchoredPosition(), joystick->input * 150.0f, c.name);
        // Ends the press so that the next case measures its drag from a new one, with its own
        // settings.
        ui.Release();
        EXPECT_EQ(joystick->Direction(), glm::vec2(0)) << c.name;
    }
}

TEST_F(FloatingJoystickTest, TheBackgroundAppearsUnderTheFingerUntilRelease) {
    EXPECT_FALSE(backgroundShown());
    ui.Press({300, 600});
    EXPECT_TRUE(backgroundShown());
    ExpectVec(background->ScreenRect().center(), {300, 600}, "centred on the press");
    ui.Move({300, 700});
    ExpectVec(background->ScreenRect().center(), {300, 600}, "stays while dragging");
    // The finger is 100 units from the press, inside the radius of 150, so the handle can reach
    // it.
    ExpectVec(handle->ScreenRect().center(), {300, 700}, "handle under the finger");
    ui.Release();
    EXPECT_FALSE(backgroundShown());
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0));
}

TEST_F(FloatingJoystickTest, HandleRangeScalesOnlyTheHandleTravel) {
    joystick->handleRange = 0.5f;
    ui.Press(kCenter).Move(kCenter + glm::vec2(150, 0));
    ExpectVec(joystick->input, {1, 0}, "input");
    // Dragging by the full radius still gives an input of 1, but the handle travels 1 * 150 * 0.5
    // = 75.
    ExpectVec(handle->anchoredPosition(), {75, 0}, "handle");
}

TEST_F(FloatingJoystickTest, OnJoystickIsRaisedOnceAtTheStartOfEveryPress) {
    // Each entry holds IsPressed() as the event saw it. Two entries mean one event per press
    // despite the moves, and both are false because the event comes before the joystick counts as
    // pressed.
    std::vector<bool> pressedWhenRaised;
    auto sub =
        joystick->OnJoystick.Subscribe([&] { pressedWhenRaised.push_back(joystick->IsPressed()); });
    ui.Press(kCenter).Move(kCenter + glm::vec2(50, 0)).Move(kCenter + glm::vec2(80, 0)).Release();
    ui.Press(kCenter).Release();
    EXPECT_EQ(pressedWhenRaised, (std::vector<bool>{false, false}));
}

TEST_F(FloatingJoystickTest, APressOverAButtonLeavesTheJoystickAlone) {
    int clicks = 0;
    int presses = 0;
    auto click = button->onClick.Subscribe([&] { ++clicks; });
    auto press = joystick->OnJoystick.Subscribe([&] { ++presses; });
    // The pointer moves into the joystick area, but the press belongs to the button it began on,
    // so the joystick must not pick it up halfway.
    ui.Press({1000, 2300}).Move({600, 1500});
    EXPECT_EQ(joystick->input, glm::vec2(0));
    EXPECT_FALSE(backgroundShown());
    // Returning to the button before release still completes the click.
    ui.Move({1000, 2300}).Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 0);
}

TEST_F(FloatingJoystickTest, ThePointerOverTheJoystickIsNotOverTheUi) {
    auto& events = ui.world.System<engine::EventSystem>();
    ui.Move(kCenter);
    EXPECT_FALSE(events.IsPointerOverUI());
    ui.Move({1000, 2300});
    EXPECT_TRUE(events.IsPointerOverUI());
}

TEST_F(FloatingJoystickTest, ResetRecentresTheHandleAndKeepsTheInput) {
    ui.Press(kCenter).Move(kCenter + glm::vec2(0, 90));
    joystick->ResetJoystick();
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0));
    // The drag of 90 over 150 gives 0.6. Recentring is only visual and leaves the input as it was.
    ExpectVec(joystick->input, {0, 0.6f}, "input kept");
    // Game code holds the joystick at rest by writing the input.
    joystick->input = glm::vec2(0);
    // The finger is still down but does not move, so the zero written by the game must survive
    // frames without a drag.
    ui.Frames(2);
    EXPECT_EQ(joystick->input, glm::vec2(0));
}

TEST_F(FloatingJoystickTest, KeysSteerWhileNoFingerDoes) {
    int presses = 0;
    auto press = joystick->OnJoystick.Subscribe([&] { ++presses; });
    // D goes down one frame after W, so the first frame below sees W alone and the second sees
    // both. Adding the second key must not raise the event again.
    ui.script->KeyDown(Key::W).WaitFrames(1).KeyDown(Key::D);
    ui.Frames(1);
    EXPECT_EQ(presses, 1);
    ui.Frames(1);
    ExpectVec(joystick->Direction(), {0.70710677f, 0.70710677f}, "keys");
    // A drag of -75 gives -0.5 and replaces the keys, which stay held. On release they steer again
    // at once, and that counts as a new press.
    ui.Press(kCenter).Move(kCenter + glm::vec2(-75, 0));
    ExpectVec(joystick->Direction(), {-0.5f, 0}, "the finger wins");
    ui.Release();
    ExpectVec(joystick->Direction(), {0.70710677f, 0.70710677f}, "keys again");
    ui.script->KeyUp(Key::W).KeyUp(Key::D);
    ui.Frames(1);
    EXPECT_EQ(joystick->input, glm::vec2(0));
    EXPECT_EQ(presses, 3);  // the keys, the finger, the keys again: not once per frame

    joystick->keyboardSteering = false;
    ui.script->KeyDown(Key::LeftArrow);
    ui.Frames(1);
    EXPECT_EQ(joystick->input, glm::vec2(0));
}

TEST_F(FloatingJoystickTest, SwitchingItOffEndsThePress) {
    ui.Press(kCenter).Move(kCenter + glm::vec2(100, 0));
    // Disabled in the middle of a drag, so the joystick has to clear its input and hide the
    // background without waiting for a release.
    joystick->SetEnabled(false);
    EXPECT_EQ(joystick->input, glm::vec2(0));
    EXPECT_FALSE(backgroundShown());
    // Neither the rest of the old drag nor a new press may bring the input back while it is
    // disabled.
    ui.Move(kCenter + glm::vec2(150, 0)).Release();
    ui.Press(kCenter).Move(kCenter + glm::vec2(150, 0));
    EXPECT_EQ(joystick->input, glm::vec2(0));
    EXPECT_FALSE(joystick->isActiveAndEnabled());
}

class FloatingJoystickOnALargeScreenTest : public FloatingJoystickTest {
protected:
    // Twice the default size in both directions, which gives two pixels per canvas unit.
    FloatingJoystickOnALargeScreenTest() : FloatingJoystickTest(2250, 4872) {}
};

TEST_F(FloatingJoystickOnALargeScreenTest, TheRadiusIsInCanvasUnits) {
    // Script positions are reference positions: 75 of them are 150 pixels here, which the
    // canvas (two pixels per unit) sees as 75 units, half the radius.
    ui.Press(kCenter).Move(kCenter + glm::vec2(75, 0));
    // The centre doubles to (1125, 2436) and the drag adds 150 pixels, so x is 1275. Dividing
    // those pixels by the radius without conversion would give an input of 1 instead of 0.5.
    ExpectVec(engine::Input::mousePosition(), {2 * kCenter.x + 150, 2 * kCenter.y}, "pixels");
    ExpectVec(joystick->input, {0.5f, 0}, "half the radius");
}

}  // namespace
