#pragma once

#include <array>

#include "engine/event/Event.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {

// Raises one event per pointer event kind that reaches its object: a listener per entry is
// how screens bind plain functions to taps without a button.
class EventTrigger final : public PointerReceiver {
public:
    enum class Type { PointerDown, PointerUp, PointerClick };

    [[nodiscard]] Event<>& Entry(Type type) { return entries_[static_cast<size_t>(type)]; }

    [[nodiscard]] bool Receives(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    std::array<Event<>, 3> entries_;
};

}  // namespace engine
