#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

class HelperPromptUI;

// The hiring prompt under the in-game screen `hud`, hidden: a card with a hire button that
// costs one video and a cancel button.
engine::Ref<HelperPromptUI> BuildHelperPrompt(engine::Transform& hud);

}  // namespace Main::Scripts
