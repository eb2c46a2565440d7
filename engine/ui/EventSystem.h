#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {

class Graphic;
struct PointerEvent;

// Sends the primary pointer to the user interface. Every frame, right after the input state
// is updated, it takes the frame's pointer changes in order: a press goes to the topmost
// raycast target under it (see UiRaycaster) and from there up to the receivers of each
// kind; moves during the press are drags for the receiver that took it; the release is
// "up" for the receiver that took the press, and a click when the release is over the same
// click receiver. A press that begins over nothing reaches no widget.
//
// Created with the first canvas; it makes sure the input system runs before it.
class EventSystem final : public WorldSystem {
public:
    EventSystem();

    void OnInput(World& world) override;

    // The pointer is over a raycast target, other than screen-wide areas such as the
    // joystick's (PointerReceiver::countsAsPointerOverUI).
    [[nodiscard]] bool IsPointerOverUI() const;
    // The raycast target that would take the pointer at a screen point, or null.
    [[nodiscard]] Graphic* RaycastTopmost(glm::vec2 screen) const;

    // Raised every frame once the frame's pointer events are delivered: widgets that also
    // read keys update here, so the game sees them in the same frame.
    Event<> OnPointerEventsDelivered;

private:
    void Handle(const PointerEvent& event);
    void Press(glm::vec2 position);
    void Drag(glm::vec2 position);
    void Release(glm::vec2 position);
    void RefreshCanvasesOnResize();
    [[nodiscard]] static PointerReceiver* FindReceiver(const Graphic* hit, PointerEventKind kind);

    World& world_;
    bool pressed_ = false;
    PointerEventData data_;
    Ref<PointerReceiver> upReceiver_;
    Ref<PointerReceiver> clickReceiver_;
    Ref<PointerReceiver> dragReceiver_;
    glm::ivec2 screenSize_{0};
};

}  // namespace engine
