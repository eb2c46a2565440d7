#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// Keeps the enabled cameras, virtual cameras and brains of a world, and runs the brains
// once per frame after every component's OnLateUpdate, so the view follows where things
// ended up this frame.
class CameraSystem final : public WorldSystem {
public:
    void OnLateUpdate(World& world) override;

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // See Camera::main.
    [[nodiscard]] Camera* mainCamera() const;
    // The enabled virtual camera of highest priority; among equals the latest enabled.
    [[nodiscard]] VirtualCamera* HighestPriority() const;
    [[nodiscard]] uint64_t NextActivationSerial() { return ++activationSerial_; }

private:
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    uint64_t activationSerial_ = 0;
};

}  // namespace engine
