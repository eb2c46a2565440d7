#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace Publisher {

// Starts the publisher's clients for one run: the analytics file in the data folder, its
// timed flush at the end of every frame, and the simulated ad network's clock. Stop writes
// what is buffered and closes the file.
void StartServices(engine::World& world, const std::filesystem::path& dataDir);
// The simulated ad network alone, started over from its settings asset and ticked by the
// world's real time; StartServices does this too.
void StartAdNetwork(engine::World& world);
void StopServices();

}  // namespace Publisher
