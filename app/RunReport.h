#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace cashcrop {

// The hash of the whole saved state as it stands, as 16 hex digits: two runs that end with
// the same stored keys and values print the same text.
[[nodiscard]] std::string SavedStateHash();
// Adds what the run's progress watcher saw (openings, level end, notes collected, money
// paid), "sounds" (plays per sound name) and "prefsHash" to a summary.
void AddRunReport(engine::World& world, nlohmann::json& summary);

}  // namespace cashcrop
