/*
 * Routes each frame's pointer events to widgets, after canvases have adapted to a new screen size.
 * A press casts once and remembers a separate receiver for up, click and drag; later moves and the
 * release go to those, wherever the pointer has travelled. A click needs a second cast at the
 * release point that leads to the same receiver. Moves and releases without a preceding press are
 * ignored.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

template <class Call>
void Deliver(const Ref<PointerReceiver>& receiver, Call call) {
    // The receiver was chosen at press time and may have been disabled since, so its state is
    // checked again at delivery.
    if (PointerReceiver* r = receiver.get(); r && r->isActiveAndEnabled()) {
        call(*r);
    }
}

}  // namespace

EventSystem::EventSystem() : world_(World::Current()) {
    // Systems run in creation order; the pointer state must be fresh before it is routed.
    world_.System<InputSystem>();
}

void EventSystem::OnInput(World& world) {
    // Runs before the events so that hits are tested against the layout for the new screen size.
    RefreshCanvasesOnResize();
    for (const PointerEvent& event : world.System<InputSystem>().state().pointerEvents()) {
        Handle(event);
    }
    OnPointerEventsDelivered.Raise();
}

void EventSystem::RefreshCanvasesOnResize() {
    const InputState& input = world_.System<InputSystem>().state();
    const glm::ivec2 size{input.screenWidth(), input.screenHeight()};
    if (size == screenSize_) {
        return;
    }
    screenSize_ = size;
    for (Canvas* canvas : world_.FindObjectsOfType<Canvas>()) {
        canvas->Refresh();
    }
}

void EventSystem::Handle(const PointerEvent& event) {
    switch (event.action) {
        case PointerAction::Press:
            Press(event.position);
            break;
        case PointerAction::Move:
            Drag(event.position);
            break;
        case PointerAction::Release:
            Release(event.position);
            break;
    }
}

void EventSystem::Press(glm::vec2 position) {
    pressed_ = true;
    data_ = {position, position, glm::vec2(0.0f)};
    const Graphic* hit = RaycastTopmost(position);
    // The receivers are stored before the down handler runs, so changes it makes to the hierarchy
    // do not alter who was chosen.
    upReceiver_ = FindReceiver(hit, PointerEventKind::Up);
    clickReceiver_ = FindReceiver(hit, PointerEventKind::Click);
    dragReceiver_ = FindReceiver(hit, PointerEventKind::Drag);
    if (PointerReceiver* down = FindReceiver(hit, PointerEventKind::Down)) {
        down->OnPointerDown(data_);
    }
}

void EventSystem::Drag(glm::vec2 position) {
    if (!pressed_) {
        return;
    }
    // The delta must be taken before the position is overwritten: moves from 100 to 112 to 115
    // report 12, then 3.
    data_.delta = position - data_.position;
    data_.position = position;
    Deliver(dragReceiver_, [this](PointerReceiver& r) { r.OnDrag(data_); });
}

void EventSystem::Release(glm::vec2 position) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    data_.delta = position - data_.position;
    data_.position = position;
    Deliver(upReceiver_, [this](PointerReceiver& r) { r.OnPointerUp(data_); });
    // The cast follows the up handler, so a receiver which that handler disables gets no click.
    // The graphic hit may differ from the pressed one as long as the search ends at the same
    // receiver.
    if (PointerReceiver* click = clickReceiver_.get();
        click && FindReceiver(RaycastTopmost(position), PointerEventKind::Click) == click) {
        click->OnPointerClick(data_);
    }
    upReceiver_.Reset();
    clickReceiver_.Reset();
    dragReceiver_.Reset();
}

PointerReceiver* EventSystem::FindReceiver(const Graphic* hit, PointerEventKind kind) {
    if (!hit) {
        return nullptr;
    }
    // The nearest object that accepts the kind wins. As each kind is searched separately, a button
    // can take the click while an object above it takes the drag.
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        for (const auto& component : t->sceneObject().components()) {
            auto* receiver = dynamic_cast<PointerReceiver*>(component.get());
            if (receiver && receiver->isActiveAndEnabled() && receiver->Receives(kind)) {
                return receiver;
            }
        }
    }
    return nullptr;
}

Graphic* EventSystem::RaycastTopmost(glm::vec2 screen) const {
    return UiRaycaster::Topmost(world_, screen);
}

bool EventSystem::IsPointerOverUI() const {
    const glm::vec2 pointer = world_.System<InputSystem>().state().pointerPosition();
    const Graphic* hit = RaycastTopmost(pointer);
    if (!hit) {
        return false;
    }
    const PointerReceiver* receiver = FindReceiver(hit, PointerEventKind::Down);
    // A graphic without a receiver for presses still counts as user interface.
    return !receiver || receiver->countsAsPointerOverUI();
}

}  // namespace engine
