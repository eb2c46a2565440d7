/*
 * Sends scheduled application events to the world by matching their frame numbers against a
 * counter that BeginFrame advances.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/World.h"

namespace engine {

void HeadlessPlatform::BeginFrame(World& world) {
    // Counting first makes the first call frame 1. An event scheduled for a frame that has already
    // begun is not delivered.
    ++frame_;
    for (const ScheduledEvent& event : events_) {
        if (event.frame != frame_) {
            continue;
        }
        switch (event.kind) {
            case EventKind::FocusLost:
                world.SendFocus(false);
                break;
            case EventKind::FocusGained:
                world.SendFocus(true);
                break;
            case EventKind::Paused:
                world.SendPause(true);
                break;
            case EventKind::Resumed:
                world.SendPause(false);
                break;
            case EventKind::Quit:
                quit_ = true;
                break;
        }
    }
}

}  // namespace engine
