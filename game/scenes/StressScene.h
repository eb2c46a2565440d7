#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// "StressScene": the map assets/levels/StressScene.json (40 fields of 120 notes, open from
// the start, around one point of a price no stand pays off) with the player standing on the
// point carrying 5,000 notes (see StressStand). For profiles and benchmarks; no scene list
// leads the player to it.
void BuildStressScene(engine::World& world);

}  // namespace Main::Scripts
