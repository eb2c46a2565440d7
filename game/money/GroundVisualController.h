#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

// Marks the visual part of a ground in the scene; it has no behaviour of its own.
class GroundVisualController : public engine::Component {};

}  // namespace Main::Scripts
