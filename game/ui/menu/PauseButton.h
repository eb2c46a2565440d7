#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

// The HUD's pause button, for a finger (Esc on a keyboard): it pauses the world, and the pause
// menu shows.
class PauseButton final : public engine::Component {
public:
    // Adds the button to the HUD's top bar, at its right end under the petrol readout.
    static PauseButton& Add(engine::Transform& hud);

private:
    engine::Subscription clicked_;
};

}  // namespace Main::Scripts
