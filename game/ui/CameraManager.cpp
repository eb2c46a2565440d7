/*
 * Switches each special view by activating or deactivating the scene object that holds its virtual
 * camera; an unset reference makes the call do nothing.
 */
#include "game/ui/CameraManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "game/player/Player.h"

namespace Main::Scripts {
namespace {

void Switch(engine::SceneObject* camera, bool on) {
    if (camera) {
        camera->SetActive(on);
    }
}

void Switch(const engine::Ref<engine::VirtualCamera>& camera, bool on) {
    if (engine::VirtualCamera* view = camera.get()) {
        view->sceneObject().SetActive(on);
    }
}

}  // namespace

void CameraManager::OnCreate() {
    _player = Player::Instance();
}

void CameraManager::OpenStartCam() {
    Switch(_startCam.get(), true);
}

void CameraManager::CloseStartCam() {
    Switch(_startCam.get(), false);
}

void CameraManager::OpenBankCam() {
    if (engine::VirtualCamera* view = bankCam.get()) {
        // The target is read again at every opening and set before the camera goes active, so the
        // view does not start on an earlier bank. Without a player it follows nothing.
        const Player* player = _player.get();
        view->follow = player ? player->bank : nullptr;
    }
    Switch(bankCam, true);
}

void CameraManager::CloseBankCam() {
    Switch(bankCam, false);
}

void CameraManager::OpenLevelEndCam() {
    Switch(levelEndCam.get(), true);
}

}  // namespace Main::Scripts
