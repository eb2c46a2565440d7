/*
 * Records the new state, then starts its routine on this component.
 */
#include "game/helpers/StateMachine.h"

#include "game/helpers/State.h"

namespace Main::Scripts {

void StateMachine::SetState(Main::Scripts::State& state) {
    State = &state;
    StartRoutine(state.Start());
}

}  // namespace Main::Scripts
