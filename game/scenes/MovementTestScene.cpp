#include "game/scenes/MovementTestScene.h"

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/Player.h"
#include "game/player/PlayerPrefab.h"
#include "game/scenes/level/Models.h"
#include "game/ui/CameraManager.h"
#include "game/ui/HudPrefab.h"

namespace Main::Scripts {
namespace {

constexpr glm::vec2 kYard{30.0f, 30.0f};
constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 0.6f;
// The gameplay view looks down on the character at this pitch from this far away.
constexpr float kPitchDegrees = 50.0f;
constexpr float kViewDistance = 13.0f;
constexpr int kGameplayPriority = 10;
constexpr int kSpecialViewPriority = 20;

void AddWall(engine::World& world, glm::vec3 position, glm::vec3 size) {
    engine::SceneObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition(position);
    Models::AddWall(wall, size);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter({0.0f, size.y * 0.5f, 0.0f});
}

// The yard's fence, and two walls inside it to walk along.
void AddWalls(engine::World& world) {
    const float half = kYard.x * 0.5f;
    AddWall(world, {0.0f, 0.0f, half}, {kYard.x, kWallHeight, kWallThickness});
    AddWall(world, {0.0f, 0.0f, -half}, {kYard.x, kWallHeight, kWallThickness});
    AddWall(world, {half, 0.0f, 0.0f}, {kWallThickness, kWallHeight, kYard.y});
    AddWall(world, {-half, 0.0f, 0.0f}, {kWallThickness, kWallHeight, kYard.y});
    AddWall(world, {0.0f, 0.0f, 5.0f}, {8.0f, kWallHeight, kWallThickness});
    AddWall(world, {-6.0f, 0.0f, -3.0f}, {kWallThickness, kWallHeight, 6.0f});
}

glm::quat GameplayRotation() {
    return engine::Transform::FromEuler({kPitchDegrees, 0.0f, 0.0f});
}

// Where the gameplay view sits relative to what it follows: back along its own forward.
glm::vec3 GameplayOffset() {
    return -(GameplayRotation() * glm::vec3(0.0f, 0.0f, 1.0f)) * kViewDistance;
}

void AddMainCamera(engine::World& world, glm::vec3 lookingAt) {
    engine::SceneObject& object = world.CreateObject("Main Camera");
    object.SetTag(engine::Camera::kMainCameraTag);
    object.transform().SetPositionAndRotation(lookingAt + GameplayOffset(), GameplayRotation());
    object.AddComponent<engine::Camera>();
    object.AddComponent<engine::CameraBrain>();
}

engine::VirtualCamera& AddView(engine::World& world, const char* name, int priority) {
    engine::SceneObject& object = world.CreateObject(name);
    object.transform().SetRotation(GameplayRotation());
    auto& view = object.AddComponent<engine::VirtualCamera>();
    view.priority = priority;
    view.followOffset = GameplayOffset();
    return view;
}

// The gameplay view, and the special views switched off until the manager opens them.
void AddViews(engine::World& world, Player& player) {
    AddView(world, "GameplayCam", kGameplayPriority).follow = &player.transform();
    auto& bank = AddView(world, "BankCam", kSpecialViewPriority);
    bank.followOffset *= 0.5f;
    auto& start = AddView(world, "StartCam", kSpecialViewPriority);
    start.follow = &player.transform();
    start.followOffset *= 1.6f;
    auto& levelEnd = AddView(world, "LevelEndCam", kSpecialViewPriority);
    levelEnd.followOffset *= 2.5f;

    auto& cameras = world.CreateObject("CameraManager").AddComponent<CameraManager>();
    cameras.bankCam = bank;
    cameras.levelEndCam = &levelEnd.sceneObject();
    cameras._startCam = &start.sceneObject();
    for (engine::VirtualCamera* view : {&bank, &start, &levelEnd}) {
        view->sceneObject().SetActive(false);
    }
}

}  // namespace

void BuildMovementTestScene(engine::World& world) {
    engine::SceneObject& ground = world.CreateObject("Ground");
    Models::AddGround(ground, kYard);
    AddWalls(world);
    const glm::vec3 start{0.0f, 0.0f, 0.0f};
    // The character's input takes the main camera when it is enabled, and the character is
    // enabled as soon as it is built: the camera has to be live before that.
    world.BeginBuild();
    AddMainCamera(world, start);
    world.EndBuild();
    BuildHud();
    Player& player = MakePlayer(world, start);
    AddViews(world, player);
}

}  // namespace Main::Scripts
