#pragma once

#include "engine/core/Prefab.h"

namespace Main::Scripts {

// The floating text: a money text and a capacity text ("CAPACITY UP"), both hidden until
// one is played.
[[nodiscard]] engine::Prefab FeedbackTextTemplate();

}  // namespace Main::Scripts
