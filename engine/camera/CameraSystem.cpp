/*
 * Holds plain pointers to the components registered with it and lets each brain update itself,
 * passing itself along so the brain can ask HighestPriority. Add does not look for duplicates, and
 * the lists do not own their entries, so a component must be removed before it is freed.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"

namespace engine {

void CameraSystem::OnLateUpdate(World& /*world*/) {
    // By index: a brain's update may switch cameras or brains on and off.
    for (size_t i = 0; i < brains_.size(); ++i) {
        brains_[i]->UpdateBrain(*this);
    }
}

void CameraSystem::Add(Camera& camera) {
    cameras_.push_back(&camera);
}

void CameraSystem::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void CameraSystem::Add(VirtualCamera& camera) {
    virtualCameras_.push_back(&camera);
}

void CameraSystem::Remove(VirtualCamera& camera) {
    std::erase(virtualCameras_, &camera);
}

void CameraSystem::Add(CameraBrain& brain) {
    brains_.push_back(&brain);
}

void CameraSystem::Remove(CameraBrain& brain) {
    std::erase(brains_, &brain);
}

Camera* CameraSystem::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->sceneObject().tag() == Camera::kMainCameraTag) {
            return camera;
        }
    }
    // An untagged camera is only a fallback: the one added first among those still listed.
    return cameras_.empty() ? nullptr : cameras_.front();
}

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : virtualCameras_) {
        // Priority decides first, then the higher serial: of (10, serial 3), (10, serial 5) and
        // (5, serial 9), the second wins.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority &&
             camera->activationSerial() > best->activationSerial())) {
            best = camera;
        }
    }
    return best;
}

}  // namespace engine
