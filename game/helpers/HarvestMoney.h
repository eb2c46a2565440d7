#pragma once

#include <glm/glm.hpp>

#include "game/helpers/State.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

// The helper walks its field from note to note, picking up every note it touches, until its
// stack is full; then it goes to the bank. With the field empty it waits where it started.
class HarvestMoney final : public State {
public:
    using State::State;

    engine::Routine Start() override;

    // Where the helper stood when the state started: after a bank trip, the spot by the bank.
    glm::vec3 initialPos{0.0f};

private:
    [[nodiscard]] int32_t PiecesOnField() const;
    // Note `index` of the field's list (below PiecesOnField), or none.
    [[nodiscard]] const engine::Transform* Piece(int32_t index) const;
    [[nodiscard]] bool Near(glm::vec3 point, float distance) const;

    // The note walked to now; a member so the waits capture nothing but the state.
    glm::vec3 target_{0.0f};
};

}  // namespace Main::Scripts
