/*
 * Wires up the opening flight and the closing take-off around one parked plane, which the opening,
 * the take-off and the colouring all point to. The parked plane is made first and handed to both
 * builders, while the flight itself uses a second plane of its own. The start manager then
 * receives the opening's root object, the spawner of a field that is already open, and the unlock
 * points found in the world. These are looked up once, during building, so fields, payment points
 * and the camera manager have to exist beforehand.
 */
#include "game/scenes/level/prefabs/CutscenePrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Particles.h"
#include "game/levels/EndgameManager.h"
#include "game/levels/StartGameManager.h"
#include "game/levels/StickmanDivingController.h"
#include "game/levels/StickmanTakeFlightController.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/ui/CameraManager.h"
#include "game/unlock/UnlockTrigger.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

// Where the plane brings the character, above its landing point.
constexpr glm::vec3 kFlightAboveLanding{0.0f, 7.5f, 0.0f};
// The character's seat on the plane's back, and the points of the take-off round the parked
// plane: beside it behind the wing, then up onto the seat.
constexpr glm::vec3 kSeat{0.0f, 1.35f, -0.4f};
constexpr glm::vec3 kRunTo{-1.2f, 0.0f, -1.6f};

void AddDust(engine::SceneObject& parent) {
    auto& dust = parent.AddComponent<engine::Particles>();
    dust.playOnEnable = false;  // puffs only when the character lands
    dust.radius = 0.4f;
    dust.lifetime = 0.8f;
    dust.speed = 2.0f;
    dust.spreadDegrees = 80.0f;
    dust.size = 0.22f;
    dust.palette = {{0.86f, 0.8f, 0.68f, 0.9f}, {0.76f, 0.7f, 0.58f, 0.9f}};
}

Cutscene::StickmanDivingController& BuildOpening(engine::World& world, const LevelData& level,
                                                 engine::SceneObject& finalPlane) {
    engine::SceneObject& root = world.CreateObject("OpeningCutscene");
    auto& diving = root.AddComponent<Cutscene::StickmanDivingController>();
    engine::SceneObject& flyer =
        Child(root, "CutscenePlane", level.playerStart + kFlightAboveLanding);
    Models::AddPlane(flyer);
    engine::SceneObject& character = Child(flyer, "CutsceneCharacter", kSeat);
    Models::AddCharacter(character);
    engine::SceneObject& parachute = Models::AddParachute(character);
    // At zero scale the canopy can't be seen while the character is still on the plane.
    parachute.transform().SetLocalScale(glm::vec3(0.0f));
    // A child of the root and not of the character, so the puff stays at the landing point
    // whatever the plane and the character do.
    engine::SceneObject& dust = Child(root, "LandingDust", level.playerStart);
    AddDust(dust);
    diving.plane = &flyer.transform();
    diving.parachute = &parachute.transform();
    diving._stickman = &character.transform();
    diving._dustParticle = dust.GetComponent<engine::Particles>();
    diving._finalPlane = &finalPlane;
    diving.landing = level.playerStart;
    return diving;
}

void BuildTakeOff(engine::World& world, engine::SceneObject& finalPlane) {
    engine::SceneObject& root = world.CreateObject("TakeOffCutscene");
    auto& takeOff = root.AddComponent<Cutscene::StickmanTakeFlightController>();
    engine::SceneObject& character = Child(root, "TakeOffCharacter");
    Models::AddCharacter(character);
    // This is a separate figure from the opening's character and the player, so it starts switched
    // off to stay out of sight during play.
    character.SetActive(false);
    takeOff._stickman = &character.transform();
    takeOff.plane = &finalPlane.transform();
    // Both targets are children of the parked plane, so their offsets are measured from it and
    // stay right wherever it stands or turns.
    takeOff.runTarget = &Child(finalPlane, "RunTarget", kRunTo).transform();
    takeOff.jumpTarget = &Child(finalPlane, "JumpTarget", kSeat).transform();
    // The end view comes from the camera rig, so the rig has to be built earlier; with no camera
    // manager, _endCam is simply left unset.
    if (const auto* cameras = CameraManager::Instance()) {
        takeOff._endCam = cameras->levelEndCam;
    }
}

// The field open from the start grows fast while the cutscene plays.
SpawnMoney* FirstOpenField(engine::World& world) {
    for (UnlockableFieldController* field : world.FindObjectsOfType<UnlockableFieldController>()) {
        // Takes the first match that is both open from the start and has a spawner. If no field
        // qualifies the result is null, and the start manager gets no spawner.
        if (field->isOpenedBefore && field->spawnPoint) {
            return field->spawnPoint.get();
        }
    }
    return nullptr;
}

}  // namespace

void BuildCutscenes(engine::World& world, const LevelData& level) {
    // The parked plane waits on the main expansion area.
    engine::SceneObject& finalPlane = world.CreateObject("FinalPlane");
    // Uses the first ground in the level data, so the list must not be empty and its first entry
    // decides where the plane parks.
    finalPlane.transform().SetPosition(level.grounds.front().position);
    Models::AddPlane(finalPlane);
    // Grey until the area's payment starts, in full colour once it is paid.
    auto& colouring = world.CreateObject("EndgameManager").AddComponent<EndgameManager>();
    colouring._plane = &finalPlane.transform();
    Cutscene::StickmanDivingController& diving = BuildOpening(world, level, finalPlane);
    BuildTakeOff(world, finalPlane);

    auto& start = world.CreateObject("StartGameManager").AddComponent<Cutscene::StartGameManager>();
    start._stickmanDivingGO = &diving.sceneObject();
    start._spawnMoney = FirstOpenField(world);
    // Gathers every unlock point present at this moment; one built later would not be in the list.
    for (GamePlay::InteractionTriggers::UnlockTrigger* point :
         world.FindObjectsOfType<GamePlay::InteractionTriggers::UnlockTrigger>()) {
        start.triggers.emplace_back(point->sceneObject());
    }
}

}  // namespace Main::Scripts::LevelPrefabs
