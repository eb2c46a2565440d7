#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace Main::Scripts {

// Adds what a headless run reached to its JSON summary: whether the level was started, the
// player's place, the wallet, the notes carried, the petrol, the bank balance and every
// ground of the level with its id, whether it is open, what has been paid toward it and, for
// a closed one, what its price display shows (the first bar's fill and label).
void DescribeRun(engine::World& world, nlohmann::json& summary);

}  // namespace Main::Scripts
