#include "game/helpers/SuperHelperPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "game/helpers/HelperBeforeAwaken.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/scenes/level/Models.h"

namespace Main::Scripts {
namespace {

// Twice a normal helper's walking pace and load.
constexpr float kSpeedFactor = 2.0f;
constexpr int32_t kCapacityFactor = 2;
constexpr float kFigureScale = 1.3f;
// Nobody hired it: the wake-up is told no helper id, as the hiring prompt does.
constexpr int32_t kNoHelperId = -1;

void WalkFaster(engine::NavAgent& agent) {
    agent.speed *= kSpeedFactor;
    // Up to the doubled pace in the same time a normal helper takes to reach its own.
    agent.acceleration *= kSpeedFactor;
}

// Gold, and a head taller than the others. The carried stack moves with the bigger back.
void LookLikeThePrize(HelperStateMachine& helper) {
    if (HelperBeforeAwaken* look = helper.helperBeforeAwaken.get()) {
        look->awakenColor = Models::Palette::kSuperHelperShirt;
    }
    const engine::Transform& root = helper.transform();
    if (engine::Transform* figure = root.Find("Model/Figure")) {
        figure->SetLocalScale(glm::vec3(kFigureScale));
    }
    if (engine::Transform* stackPoint = root.Find("Model/StackPoint")) {
        glm::vec3 onBack = stackPoint->localPosition();
        onBack.y *= kFigureScale;
        onBack.z *= kFigureScale;
        stackPoint->SetLocalPosition(onBack);
    }
}

}  // namespace

HelperStateMachine& BuildSuperHelper(const HelperSetup& normal, UnlockableFieldController& field,
                                     Bank* bank) {
    HelperSetup setup = normal;
    setup.capacity = normal.capacity * kCapacityFactor;

    // The scene is running: its parts wait to be created together once the helper is whole,
    // as they would in a scene build.
    engine::World& world = engine::World::Current();
    world.BeginBuild();
    HelperStateMachine& helper = BuildHelper(setup, field, bank);
    helper.sceneObject().SetName("SuperHelper");
    if (engine::NavAgent* agent = helper.navMeshAgent.get()) {
        WalkFaster(*agent);
    }
    LookLikeThePrize(helper);
    // Never offered for hire: the sign is gone before it is ever drawn.
    if (engine::SceneObject* sign = helper.hireMeUI.get()) {
        sign->SetActive(false);
    }
    world.EndBuild();

    // The hired helper's own wake-up: its colour, then harvesting.
    helper.OnAwaken.Raise(kNoHelperId);
    return helper;
}

}  // namespace Main::Scripts
