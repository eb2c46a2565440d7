/*
 * Binds counting callbacks to an event trigger, raises pointer events by hand and checks which
 * counters move. Listeners can be taken off one at a time through their subscription or all
 * together for one event kind.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/EventTrigger.h"
#include "game/framework/utils/EventTriggerExtensions.h"

namespace {

using Tavo::Corrin::EventTriggerExtensions;
using Type = engine::EventTrigger::Type;

TEST(EventTriggerExtensionsTest, CallbacksAreBoundToOnePointerEventKind) {
    engine::World world;
    auto& trigger = world.CreateObject("FullscreenTapToStart").AddComponent<engine::EventTrigger>();
    int downs = 0;
    int ups = 0;
    engine::Subscription down =
        EventTriggerExtensions::AddListener(trigger, Type::PointerDown, [&] { ++downs; });
    engine::Subscription up =
        EventTriggerExtensions::AddListener(trigger, Type::PointerUp, [&] { ++ups; });
    engine::Subscription secondUp =
        EventTriggerExtensions::AddListener(trigger, Type::PointerUp, [&] { ++ups; });

    // One press and one release: two callbacks share PointerUp, so ups grows by 2.
    const engine::PointerEventData data;
    trigger.OnPointerDown(data);
    trigger.OnPointerUp(data);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 2);

    EventTriggerExtensions::RemoveListener(down);
    trigger.OnPointerDown(data);
    EXPECT_EQ(downs, 1);

    // Clears both release callbacks in one call, so ups stays at 2.
    EventTriggerExtensions::RemoveAllListeners(trigger, Type::PointerUp);
    trigger.OnPointerUp(data);
    EXPECT_EQ(ups, 2);
}

}  // namespace
