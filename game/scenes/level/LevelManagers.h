#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// The scene-wide managers of a level: the pools, note values and field prices, petrol,
// harvest speed, floating texts, effects and the take-off cutscene. Built after the grounds,
// which some of them copy from the save manager when they are created.
void BuildLevelManagers(engine::World& world);

}  // namespace Main::Scripts
