#pragma once

#include <glm/glm.hpp>

#include "game/helpers/State.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

// The helper walks to its bank and, once there, hands its notes over one by one: each adds
// two money units to the shared account, whatever a note is worth in the level. Then it
// goes back to harvesting. A bank it cannot reach keeps it waiting with its notes.
class GoBank final : public State {
public:
    using State::State;

    static constexpr const char* MoneyAnimKey = "moneyAnim";

    engine::Routine Start() override;

private:
    // The flight of one handed-over note into the building.
    void ThrowIntoBank(engine::Transform& note, glm::vec3 bankPosition) const;
};

}  // namespace Main::Scripts
