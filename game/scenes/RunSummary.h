#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace Main::Scripts {

// Adds what a headless run reached to its JSON summary: the player's place and the money.
void DescribeRun(engine::World& world, nlohmann::json& summary);

}  // namespace Main::Scripts
