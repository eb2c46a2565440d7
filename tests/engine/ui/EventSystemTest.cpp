/*
 * Drives pointer input through a test scene and checks which UI object receives it. The fixture
 * builds buttons that append their name to one shared log when clicked; a test lays out
 * rectangles, taps or drags at screen points and compares the log. The log is compared in full and
 * is not cleared between taps, so a tap that should do nothing is checked as well: a stray click
 * would show up as an extra entry. Triggers and sliders are checked through local logs in the same
 * way.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

using engine::Button;
using engine::EventSystem;
using engine::EventTrigger;
using test::UiScene;
using Log = std::vector<std::string>;

namespace {

class EventSystemTest : public ::testing::Test {
protected:
    // Records the clicks of a button under its name.
    Button& LoggedButton(const std::string& name, glm::vec2 center, glm::vec2 size,
                         engine::Transform* parent = nullptr) {
        Button& button = ui.AddButton(name, center, size, parent);
        // The name is captured by value, because the callback runs after this call has returned.
        subscriptions.push_back(button.onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return button;
    }

    EventSystem& events() { return ui.world.System<EventSystem>(); }

    UiScene ui;
    Log clicks;
    // Members are destroyed in reverse order, so declaring the subscriptions last releases them
    // while the log and the scene with its buttons still exist.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(EventSystemTest, ATapClicksTheTopmostOfOverlappingButtons) {
    LoggedButton("below", {500, 500}, {200, 200});
    // "below" covers 400..600 on both axes and "above" 450..650, so they share 450..600.
    LoggedButton("above", {550, 550}, {200, 200});  // later sibling: drawn on top
    ui.Tap({560, 560});                             // inside both
    ui.Tap({420, 420});                             // inside "below" only
    ui.Tap({900, 900});                             // inside neither
    EXPECT_EQ(clicks, (Log{"above", "below"}));
}

TEST_F(EventSystemTest, AChildIsAboveItsParentAndAHigherCanvasAboveAll) {
    // Covers 300..700 on both axes. A child's centre counts from its parent's lower-left corner,
    // so {200, 200} puts the child at 300 + 200 = 500, right under the first tap.
    Button& parent = LoggedButton("parent", {500, 500}, {400, 400});
    // The child's image takes the hit, and the child's own button takes the click.
    LoggedButton("child", {200, 200}, {100, 100}, &parent.transform());
    ui.Tap({500, 500});

    auto& overlay = ui.world.CreateObject("Overlay");
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 5;
    // Covers 475..525, so the tap at 500 lies inside three buttons and the sorting order decides.
    // The tap at 350 misses this button and the child (450..550) and is left to the parent.
    LoggedButton("overlay", {500, 500}, {50, 50}, &overlay.transform());
    ui.Tap({500, 500});
    ui.Tap({350, 350});
    EXPECT_EQ(clicks, (Log{"child", "overlay", "parent"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheSameButton) {
    LoggedButton("a", {200, 200}, {100, 100});
    LoggedButton("b", {600, 200}, {100, 100});
    ui.Press({200, 200}).Move({600, 200}).Release();  // moved onto b: no click
    EXPECT_TRUE(clicks.empty());
    // "a" covers 150..250. The release may be at another point than the press, and leaving the
    // button in between does not cancel the click.
    ui.Press({200, 200}).Move({600, 200}).Move({210, 190}).Release();  // came back onto a
    EXPECT_EQ(clicks, (Log{"a"}));
}

TEST_F(EventSystemTest, ButtonsThatCannotBePressedGetNoClickAndStillCoverWhatIsBelow) {
    LoggedButton("below", {500, 500}, {300, 300});
    Button& locked = LoggedButton("locked", {500, 500}, {100, 100});
    locked.interactable = false;
    ui.Tap({500, 500});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(locked.TintColor(), locked.colors.disabled);

    locked.interactable = true;
    // The group sits on the canvas object, so it blocks a button below it whose own flag is
    // already true again. The log stays empty, which also shows that the tap does not fall through
    // to "below".
    auto& group = ui.canvasObject->AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    ui.Tap({500, 500});
    EXPECT_TRUE(clicks.empty());

    group.interactable = true;
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, (Log{"locked"}));
}

TEST_F(EventSystemTest, WhatTheHitSkips) {
    LoggedButton("below", {500, 500}, {300, 300});
    // Each of these sits on top of "below" and lets the tap through.
    Button& hidden = LoggedButton("hidden", {500, 500}, {100, 100});
    hidden.sceneObject().SetActive(false);
    auto& label = ui.Box("label", {500, 500}, {100, 100}).sceneObject();
    label.AddComponent<engine::Text>().text = "not a target";
    auto& ghost = ui.Panel("ghost", {500, 500}, {100, 100});
    ghost.sceneObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    // {50, 50} is the centre of the 100 x 100 parent, so this button lies under the tap too. It
    // has no group of its own: the setting on its parent must reach it.
    LoggedButton("ghostChild", {50, 50}, {100, 100}, &ghost.transform());
    auto& off = ui.Panel("off", {500, 500}, {100, 100});
    off.sceneObject().GetComponent<engine::Image>()->SetEnabled(false);

    ui.Tap({500, 500});
    EXPECT_EQ(clicks, (Log{"below"}));
}

TEST_F(EventSystemTest, AnImageWithoutReceiverSwallowsThePress) {
    LoggedButton("below", {500, 500}, {300, 300});
    ui.Panel("backdrop", {500, 500}, {100, 100});
    ui.Tap({500, 500});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, EventTriggerRaisesItsEntriesInOrder) {
    // A panel with a trigger and no button, so the trigger alone makes it a receiver.
    auto& area = ui.Panel("area", {500, 500}, {200, 200});
    auto& trigger = area.sceneObject().AddComponent<EventTrigger>();
    Log log;
    auto down =
        trigger.Entry(EventTrigger::Type::PointerDown).Subscribe([&] { log.push_back("down"); });
    auto up = trigger.Entry(EventTrigger::Type::PointerUp).Subscribe([&] { log.push_back("up"); });
    auto click =
        trigger.Entry(EventTrigger::Type::PointerClick).Subscribe([&] { log.push_back("click"); });
    ui.Press({500, 500});
    // Checked before the release, since "down" must be raised by the press itself.
    EXPECT_EQ(log, (Log{"down"}));
    ui.Release();
    // Released outside: "up" still reaches the receiver of the press, no click.
    ui.Press({500, 500}).Move({900, 900}).Release();
    EXPECT_EQ(log, (Log{"down", "up", "click", "down", "up"}));
}

TEST_F(EventSystemTest, PointerOverUiNeedsARaycastTargetUnderThePointer) {
    ui.AddButton("button", {500, 500}, {100, 100});
    ui.Box("label", {800, 800}, {100, 100}).sceneObject().AddComponent<engine::Text>();
    struct Case {
        glm::vec2 at;
        bool over;
    };
    const Case cases[] = {{{500, 500}, true}, {{800, 800}, false}, {{100, 2000}, false}};
    for (const Case& c : cases) {
        ui.Move(c.at);
        EXPECT_EQ(events().IsPointerOverUI(), c.over) << c.at.x << "," << c.at.y;
    }
}

TEST_F(EventSystemTest, SliderFollowsThePressAndDrag) {
    // The track covers 562.5 - 200 = 362.5 to 762.5. A press at 462.5 is (462.5 - 362.5) / 400 =
    // 0.25 along it, giving 40 + 0.25 * 40 = 50. At x = 1000 the fraction is held at 1, giving 80.
    auto& rect = ui.Panel("slider", {562.5f, 500}, {400, 40});
    auto& slider = rect.sceneObject().AddComponent<engine::Slider>();
    slider.minValue = 40;
    slider.maxValue = 80;
    std::vector<float> values;
    auto changed = slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    ui.Press({462.5f, 500});  // a quarter of the way
    ui.Move({1000, 500});     // dragged past the right end
    ui.Move({1000, 700});     // further moves at the end change nothing
    ui.Release();
    EXPECT_EQ(values, (std::vector<float>{50, 80}));
    // Out of range values are clamped: 20 becomes the minimum 40, which differs from 80 and so
    // sends the third notification. The silent set to 60 adds none, though the fraction follows:
    // (60 - 40) / (80 - 40) = 0.5.
    slider.SetValue(20);
    EXPECT_FLOAT_EQ(slider.value(), 40);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
    slider.SetValueWithoutNotify(60);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    EXPECT_EQ(values.size(), 3u);
}

}  // namespace
