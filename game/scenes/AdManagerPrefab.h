#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace Main::Scripts {

class RwManager;

// Adds the ad manager to a services object, with the SDK key and ad unit ids of the build's
// "AdSettings" (left empty when that asset is unusable; loading it logs why).
RwManager& AddRwManager(engine::SceneObject& services);

// A level started without the boot scene (a test, `--scene`) makes the publisher's client
// and the ad manager that the boot scene would have made, kept across scene loads; nothing
// when an ad manager lives already.
void EnsureAdServices(engine::World& world);

}  // namespace Main::Scripts
