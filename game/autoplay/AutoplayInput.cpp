/*
 * Turns the strategy's gestures into pointer presses, moves and releases, one poll at a time. A
 * tap spans several polls, so its pending steps are finished first, and the level is looked at and
 * the strategy asked only when none is left. Steering holds one press at the screen centre and
 * drags it from there.
 */
#include "game/autoplay/AutoplayInput.h"

#include "engine/input/InputState.h"
#include "engine/time/Time.h"
#include "game/autoplay/LevelView.h"

namespace Main::Scripts::Autoplay {

void AutoplayInput::Poll(engine::InputState& state, const engine::Clock& clock) {
    // A tap is pressed in one poll and released in the next. If a finger was already down it takes
    // three: lift, press, release.
    if (tapping_) {
        tapping_ = false;
        state.ReleasePointer();
        return;
    }
    if (tapAt_) {
        state.PressPointer(*tapAt_);
        tapAt_.reset();
        tapping_ = true;
        return;
    }
    LookAtLevel(world_, view_);
    const LevelView& view = view_;
    const Gesture gesture = strategy_.Decide(view, clock.unscaledTime);
    const bool held = state.pointerHeld();
    switch (gesture.kind) {
        case Gesture::Kind::Lift:
            state.ReleasePointer();
            break;
        case Gesture::Kind::Tap:
            if (held) {
                state.ReleasePointer();
                tapAt_ = gesture.screen;
            } else {
                state.PressPointer(gesture.screen);
                tapping_ = true;
            }
            break;
        case Gesture::Kind::Steer:
            // Contacts that wait for the next touch need a fresh press, not a held finger.
            if (held && view.contactsWaitForTouch) {
                // Only the lift happens now; the next poll finds no finger held and can press
                // afresh.
                state.ReleasePointer();
                break;
            }
            if (!held) {
                if (!JoystickUnder(world_, view.screenCentre)) {
                    break;  // a press now would not steer: wait for the way to clear
                }
                state.PressPointer(view.screenCentre);
            }
            // The stick is scaled from the centre: a stick of (0.5, 0) with a reach of 80 puts the
            // pointer 40 to the side, and a zero stick holds it at the centre.
            state.MovePointer(view.screenCentre + gesture.stick * view.joystickReach);
            break;
    }
}

}  // namespace Main::Scripts::Autoplay
