/*
 * Cuts the camera to the plane's area when a petrol can is picked up. OnCreate takes the level's
 * grounds from SaveManager and subscribes to each can it finds; a pickup runs OpenPetrolCam, which
 * turns on the camera and the hint and starts ClosePetrolCam to turn both off again. Without a
 * SaveManager instance at creation, no can is watched.
 */
#include "game/tutorial/FTUEManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/ui/CameraManager.h"

namespace Main::Scripts::Tutorial {
namespace {

constexpr float kCutSeconds = 2.5f;

PetrolTrigger* PetrolOf(const GroundID& ground) {
    const auto* field = ground._unlockableFieldController.get();
    // A ground may lack a field, a field its can, or a can its trigger; each gap gives null and
    // the ground is skipped.
    const PetrolAppearAnimation* can = field ? field->petrolAppearAnimation.get() : nullptr;
    return can ? can->_petrolTrigger.get() : nullptr;
}

}  // namespace

void FTUEManager::OnCreate() {
    if (const SaveManager* level = SaveManager::Instance()) {
        grounds = level->grounds;
    }
    _cameraManager = CameraManager::Instance();
    if (PlayerPrefKeys::GetClaimedFirstGiftbox() != 0) {
        return;
    }
    for (const engine::Ref<GroundID>& ground : grounds) {
        if (PetrolTrigger* petrol = ground ? PetrolOf(*ground) : nullptr) {
            // The subscription is kept in the member because its lifetime is that of the
            // listening: clearing the vector ends it.
            petrolPickUps_.push_back(
                petrol->OnCollectedPetrol.Subscribe([this] { OpenPetrolCam(); }));
        }
    }
}

void FTUEManager::OpenPetrolCam() {
    // Two cans picked up in one frame show the cut once.
    petrolPickUps_.clear();
    if (CameraManager* cameras = _cameraManager.get()) {
        if (engine::VirtualCamera* view = cameras->FTUECam.get()) {
            // The target is set before the camera object is switched on, so the view does not
            // start on an old one.
            view->follow = planeArea;
            view->sceneObject().SetActive(true);
        }
    }
    PlayerPrefKeys::SetClaimedFirstPetrol(1);
    StartRoutine(ClosePetrolCam());
    if (petrolFTUE) {
        petrolFTUE->SetActive(true);
    }
}

engine::Routine FTUEManager::ClosePetrolCam() {
    co_await engine::WaitSeconds(kCutSeconds);
    // Looked up again after the wait, as the camera manager or its view may have gone in those 2.5
    // seconds.
    if (CameraManager* cameras = _cameraManager.get()) {
        if (engine::VirtualCamera* view = cameras->FTUECam.get()) {
            view->sceneObject().SetActive(false);
        }
    }
    if (petrolFTUE) {
        petrolFTUE->SetActive(false);
    }
}

}  // namespace Main::Scripts::Tutorial
