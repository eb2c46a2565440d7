#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/ui/EventTrigger.h"

namespace Tavo::Corrin {

// Binds plain callbacks to one pointer event kind of an interface element's event trigger.
class EventTriggerExtensions {
public:
    using Callback = std::function<void()>;

    // The callback runs on every such pointer event until the returned handle is reset or
    // destroyed; keep it as a member of the listening component.
    [[nodiscard]] static engine::Subscription AddListener(engine::EventTrigger& trigger,
                                                          engine::EventTrigger::Type type,
                                                          Callback callback);
    static void RemoveListener(engine::Subscription& listener);
    // Drops every callback of that event kind, whoever added it.
    static void RemoveAllListeners(engine::EventTrigger& trigger, engine::EventTrigger::Type type);
};

}  // namespace Tavo::Corrin
