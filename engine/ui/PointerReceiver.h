#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class PointerEventKind { Down, Up, Click, Drag };

// A component that the event system sends pointer events to. An event goes to the first
// object, from the graphic hit upwards, with an enabled receiver that takes that kind.
//   Down: the press began over the object.
//   Up: the press that went down on the object ended, wherever the pointer is.
//   Click: the press went down and came up over the same receiver.
//   Drag: the pointer moved during the press that went down on the object.
class PointerReceiver : public Component {
public:
    [[nodiscard]] virtual bool Receives(PointerEventKind kind) const = 0;
    // Whether the pointer over this receiver counts as "over the UI". Screen-wide areas
    // behind the widgets, such as the joystick's, answer false.
    [[nodiscard]] virtual bool countsAsPointerOverUI() const { return true; }

    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
};

}  // namespace engine
