#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/input/InputSource.h"
#include "game/autoplay/AutoplayStrategy.h"
#include "game/autoplay/LevelView.h"

namespace engine {
class World;
}

namespace Main::Scripts::Autoplay {

// Plays the loaded level with the input a person uses: every frame it looks at the level,
// lets the strategy decide, and presses, drags or lifts the pointer on the joystick or taps a
// spot of the screen. It never calls into the game.
class AutoplayInput final : public engine::InputSource {
public:
    explicit AutoplayInput(engine::World& world) : world_(world) {}

    void Poll(engine::InputState& state, const engine::Clock& clock) override;

private:
    engine::World& world_;
    AutoplayStrategy strategy_;
    // What the last frame showed; read again every frame into the same lists.
    LevelView view_;
    // A tap asked for while a finger was down goes down at this spot in the next frame.
    std::optional<glm::vec2> tapAt_;
    // A tap went down last frame and goes up now.
    bool tapping_ = false;
};

}  // namespace Main::Scripts::Autoplay
