#include "game/scenes/RunSummary.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace Main::Scripts {

void DescribeRun(engine::World& /*world*/, nlohmann::json& /*summary*/) {}

}  // namespace Main::Scripts
