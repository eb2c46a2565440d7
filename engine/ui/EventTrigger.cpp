/*
 * Forwards down, up and click to the matching entry without the pointer data; refusing drags lets
 * the event system look for a drag receiver further up.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

bool EventTrigger::Receives(PointerEventKind kind) const {
    return kind != PointerEventKind::Drag;
}

void EventTrigger::OnPointerDown(const PointerEventData& /*data*/) {
    Entry(Type::PointerDown).Raise();
}

void EventTrigger::OnPointerUp(const PointerEventData& /*data*/) {
    Entry(Type::PointerUp).Raise();
}

void EventTrigger::OnPointerClick(const PointerEventData& /*data*/) {
    Entry(Type::PointerClick).Raise();
}

}  // namespace engine
