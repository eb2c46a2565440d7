/*
 * Polls three keys on each update and raises the matching channel. The checks are independent, so
 * keys pressed in the same frame raise their channels in code order.
 */
#include "game/framework/events/SampleEventRaiser.h"

#include "engine/input/Input.h"

namespace TavoCorrin::GameEvents {

void SampleEventRaiser::OnUpdate() {
    using engine::Input;
    using engine::Key;
    if (onPressedSpace && Input::GetKeyDown(Key::Space)) {
        onPressedSpace->Raise();
    }
    if (onPressedE && Input::GetKeyDown(Key::E)) {
        onPressedE->Raise(intEventValue);
    }
    // An empty reference still raises the event, with a null transform that TestText ignores.
    if (onPressedT && Input::GetKeyDown(Key::T)) {
        onPressedT->Raise(transformValue.get());
    }
}

}  // namespace TavoCorrin::GameEvents
