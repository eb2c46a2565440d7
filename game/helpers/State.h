#pragma once

#include "engine/routine/Routine.h"

namespace Main::Scripts {

class HelperStateMachine;

// One step of a helper's work. Its routine runs over several frames on the helper's
// component and hands over to the next state itself when it is done.
class State {
public:
    explicit State(Main::Scripts::HelperStateMachine& helperStateMachine)
        : HelperStateMachine(helperStateMachine) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Started by StateMachine::SetState. The base state has nothing to do.
    virtual engine::Routine Start();

protected:
    Main::Scripts::HelperStateMachine& HelperStateMachine;
};

}  // namespace Main::Scripts
