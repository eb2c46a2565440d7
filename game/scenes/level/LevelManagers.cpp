#include "game/scenes/level/LevelManagers.h"

#include "engine/core/World.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/pool/ParticleManager.h"
#include "game/money/FieldMoneyChanger.h"
#include "game/money/HarvestSpeedManager.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/petrol/PetrolManager.h"
#include "game/scenes/AdManagerPrefab.h"
#include "game/scenes/level/prefabs/ConfettiPrefab.h"
#include "game/scenes/level/prefabs/MoneyPilePrefab.h"
#include "game/scenes/level/prefabs/NotePrefab.h"
#include "game/ui/HudIconPrefabs.h"
#include "game/ui/effects/FeedbackTextManager.h"
#include "game/ui/effects/FeedbackTextPrefab.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/ui/sound/GameSounds.h"

namespace Main::Scripts {
namespace {

// Notes made at load: enough for the first fields and a full stack; the pool grows note by
// note beyond that.
constexpr int32_t kNotesAtLoad = 200;
constexpr int32_t kSparklesAtLoad = 16;
// A tagged pool is topped up once it drops below 100 copies: start well above that.
constexpr int32_t kIconsAtLoad = 130;
constexpr int32_t kPilesAtLoad = 2;

void AddPools(engine::SceneObject& managers) {
    auto& pooler = managers.AddComponent<Tavo::Corrin::ObjectPooler>();
    pooler.Pools = {
        {"Money", LevelPrefabs::NotePrefab(), kNotesAtLoad},
        {"MoneyParticle", LevelPrefabs::NoteSparklePrefab(), kSparklesAtLoad},
        {"MoneyIcon", MoneyIconPrefab(), kIconsAtLoad},
        {"PetrolIcon", PetrolIconPrefab(), kIconsAtLoad},
        // One heap per bonus cash video; a second video before the top-up adds a copy.
        {"MoneyPile", LevelPrefabs::MoneyPilePrefab(), kPilesAtLoad},
    };
    managers.AddComponent<Tavo::Corrin::ParticleManager>().confetti =
        LevelPrefabs::ConfettiPrefab();
}

}  // namespace

void BuildLevelManagers(engine::World& world) {
    engine::SceneObject& managers = world.CreateObject("Managers");
    AddPools(managers);
    managers.AddComponent<MoneyValueAdjuster>();
    managers.AddComponent<FieldMoneyChanger>();
    managers.AddComponent<HarvestSpeedManager>();
    managers.AddComponent<PetrolManager>();
    managers.AddComponent<FeedbackTextManager>().feedbackText = FeedbackTextTemplate();
    managers.AddComponent<GameSounds>();
    // Haptics outlive the scene: the first level scene of a run makes the one manager.
    if (!world.FindObjectOfType<Tavo::Corrin::Haptic::HapticManager>()) {
        world.CreateObject("HapticManager").AddComponent<Tavo::Corrin::Haptic::HapticManager>();
    }
    EnsureAdServices(world);
}

}  // namespace Main::Scripts
