#include "game/scenes/level/prefabs/CameraRigPrefab.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/ui/CameraManager.h"
#include "game/ui/GameplayFraming.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

// Every special view sits above the gameplay view, the cutscene and tutorial views above all.
constexpr int kGameplayPriority = 10;
constexpr int kBankPriority = 20;
constexpr int kLevelEndPriority = 30;
constexpr int kStartPriority = 40;
constexpr int kTutorialPriority = 50;
constexpr float kBlendSeconds = 0.8f;
// The bank close-up: from the front left of the entry area, lower and nearer. It only
// follows, keeping the direction from kBankOffset to kBankAim (both from the followed area):
// below and beside the area, so the building stands above the bank panel.
constexpr glm::vec3 kBankOffset{-5.0f, 10.0f, -10.0f};
constexpr glm::vec3 kBankAim{1.0f, -2.0f, 0.0f};
// The level end and the opening: the whole map from high up.
constexpr glm::vec3 kOverviewOffset{0.0f, 26.0f, -20.0f};

engine::VirtualCamera& AddView(engine::SceneObject& rig, const char* name, int priority,
                               glm::vec3 offset, float fieldOfView, engine::Transform* target) {
    engine::SceneObject& object = Child(rig, name);
    auto& view = object.AddComponent<engine::VirtualCamera>();
    view.priority = priority;
    view.followOffset = offset;
    view.fieldOfView = fieldOfView;
    view.follow = target;
    view.lookAt = target;
    return view;
}

// A view that waits switched off: the camera manager and the tutorial switch its object on
// to take over and off to give the view back.
engine::VirtualCamera& AddSpecialView(engine::SceneObject& rig, const char* name, int priority,
                                      glm::vec3 offset, float fieldOfView,
                                      engine::Transform* target) {
    engine::VirtualCamera& view = AddView(rig, name, priority, offset, fieldOfView, target);
    view.sceneObject().SetActive(false);
    return view;
}

}  // namespace

void BuildMainCamera(engine::World& world, const LevelData& level) {
    const float fieldOfView = level.cameraFieldOfView;
    // Made whole at once, like the player, so the camera is there when the player looks.
    const engine::Prefab camera{"Main Camera", [fieldOfView](engine::SceneObject& main) {
                                    main.SetTag(engine::Camera::kMainCameraTag);
                                    main.AddComponent<engine::Camera>().fieldOfView = fieldOfView;
                                    main.AddComponent<engine::CameraBrain>().defaultBlend =
                                        kBlendSeconds;
                                }};
    world.Instantiate(camera, level.playerStart + level.cameraOffset, glm::quat(1, 0, 0, 0));
}

void BuildCameraRig(engine::World& world, const LevelData& level, engine::Transform& player) {
    engine::SceneObject& rig = world.CreateObject("CameraManager");
    const float fov = level.cameraFieldOfView;
    engine::VirtualCamera& gameplay =
        AddView(rig, "GameplayCam", kGameplayPriority, level.cameraOffset, fov, &player);
    gameplay.lookAtOffset = level.cameraAim;
    gameplay.sceneObject().AddComponent<GameplayFraming>();
    auto& manager = rig.AddComponent<CameraManager>();

    auto& bank = AddSpecialView(rig, "BankCam", kBankPriority, kBankOffset, fov, nullptr);
    bank.transform().SetPosition(kBankOffset);
    bank.transform().LookAt(kBankAim);
    manager.bankCam = &bank;
    manager.levelEndCam =
        &AddSpecialView(rig, "LevelEndCam", kLevelEndPriority, kOverviewOffset, fov, &player)
             .sceneObject();
    manager._startCam =
        &AddSpecialView(rig, "StartCam", kStartPriority, kOverviewOffset, fov, &player)
             .sceneObject();
    manager.FTUECam =
        &AddSpecialView(rig, "FTUECam", kTutorialPriority, level.cameraOffset, fov, &player);
}

}  // namespace Main::Scripts::LevelPrefabs
