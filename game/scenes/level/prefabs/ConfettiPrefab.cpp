/*
 * Describes a one-off confetti burst as a prefab whose instance carries both the particles and the
 * component that destroys it after they finish.
 */
#include "game/scenes/level/prefabs/ConfettiPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Particles.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

// Removes a one-off effect once its particles are gone.
class RemoveWhenPlayed : public engine::Component {
protected:
    void OnStart() override { particles_ = sceneObject().GetComponent<engine::Particles>(); }
    void OnUpdate() override {
        // A missing emitter counts as finished, so an object without particles is destroyed on its
        // first update instead of staying in the world.
        if (!particles_ || !particles_->isPlaying()) {
            sceneObject().world().Destroy(sceneObject());
        }
    }

private:
    engine::Ref<engine::Particles> particles_;
};

void BuildConfetti(engine::SceneObject& root) {
    auto& burst = root.AddComponent<engine::Particles>();
    burst.count = 40;
    burst.duration = 1.2f;
    burst.lifetime = 1.1f;
    burst.speed = 6.0f;
    burst.spreadDegrees = 50.0f;
    burst.size = 0.16f;
    burst.palette = {{1.0f, 0.35f, 0.35f, 1.0f},
                     {1.0f, 0.85f, 0.25f, 1.0f},
                     {0.35f, 0.75f, 1.0f, 1.0f},
                     {0.5f, 0.95f, 0.45f, 1.0f}};
    // Must sit on the same object as the emitter, because it looks there for the particles and
    // then destroys that whole object.
    root.AddComponent<RemoveWhenPlayed>();
}

}  // namespace

engine::Prefab ConfettiPrefab() {
    return {"Confetti", BuildConfetti};
}

}  // namespace Main::Scripts::LevelPrefabs
