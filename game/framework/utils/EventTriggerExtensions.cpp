/*
 * Passes each call on to the event the trigger holds for one kind of pointer event. Removing a
 * listener works through its own handle and needs no trigger, while removing all clears the event
 * itself.
 */
#include "game/framework/utils/EventTriggerExtensions.h"

namespace Tavo::Corrin {

engine::Subscription EventTriggerExtensions::AddListener(engine::EventTrigger& trigger,
                                                         engine::EventTrigger::Type type,
                                                         Callback callback) {
    return trigger.Entry(type).Subscribe(std::move(callback));
}

void EventTriggerExtensions::RemoveListener(engine::Subscription& listener) {
    listener.Reset();
}

void EventTriggerExtensions::RemoveAllListeners(engine::EventTrigger& trigger,
                                                engine::EventTrigger::Type type) {
    trigger.Entry(type).Clear();
}

}  // namespace Tavo::Corrin
