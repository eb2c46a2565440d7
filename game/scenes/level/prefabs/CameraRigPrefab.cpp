#include "game/scenes/level/prefabs/CameraRigPrefab.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "game/scenes/level/prefabs/PrefabParts.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

// Views that take over from the gameplay camera sit above it.
constexpr int kGameplayPriority = 10;
constexpr float kBlendSeconds = 0.6f;

}  // namespace

void BuildCameraRig(engine::World& world, const LevelData& level, engine::Transform* player) {
    engine::SceneObject& main = world.CreateObject("Main Camera");
    main.SetTag(engine::Camera::kMainCameraTag);
    main.transform().SetPosition(level.playerStart + level.cameraOffset);
    auto& camera = main.AddComponent<engine::Camera>();
    camera.fieldOfView = level.cameraFieldOfView;
    main.AddComponent<engine::CameraBrain>().defaultBlend = kBlendSeconds;

    engine::SceneObject& gameplay = world.CreateObject("GameplayCam");
    gameplay.transform().SetPosition(level.playerStart + level.cameraOffset);
    auto& view = gameplay.AddComponent<engine::VirtualCamera>();
    view.priority = kGameplayPriority;
    view.follow = player;
    view.lookAt = player;
    view.followOffset = level.cameraOffset;
    view.fieldOfView = level.cameraFieldOfView;
}

}  // namespace Main::Scripts::LevelPrefabs
