#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

class State;

// Holds the current state and runs its routine. SetState does not stop the routine of the
// state before: every state's routine ends itself right after handing over.
class StateMachine : public engine::Component {
public:
    void SetState(Main::Scripts::State& state);

protected:
    // The current state, or none; the derived component owns the states.
    Main::Scripts::State* State = nullptr;
};

}  // namespace Main::Scripts
