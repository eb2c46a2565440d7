#pragma once

#include "engine/camera/CameraPose.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraSystem;

// Drives the camera on its object from the virtual cameras. Every frame, after every
// OnLateUpdate, it shows the enabled virtual camera of highest priority (the most recently
// enabled among equals). When that changes it blends from the previous view to the new one
// over defaultBlend seconds, easing in and out; a blend time of 0 cuts. The first camera
// ever shown is a cut. A blend starts from the previous camera as it keeps moving, or, when
// that camera was switched off or a blend was under way, from the view on screen at the
// change. With no virtual camera enabled the camera stays where it is, and the next one
// shown blends from there.
class CameraBrain final : public Component {
public:
    float defaultBlend = 2.0f;
    // Blends and camera motion run on real time instead of game time.
    bool ignoreTimeScale = false;

    [[nodiscard]] bool isBlending() const { return blending_; }
    // The virtual camera being shown (the one blended to during a blend), or null.
    [[nodiscard]] VirtualCamera* activeVirtualCamera() const { return live_.get(); }

    void UpdateBrain(const CameraSystem& cameras);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchTo(VirtualCamera* next);
    [[nodiscard]] CameraPose Blend(const CameraPose& target, float deltaTime, bool justStarted);
    void Show(const CameraPose& pose);

    Ref<VirtualCamera> live_;
    bool hasShown_ = false;
    bool blending_ = false;
    // The blend's start: a camera that keeps moving, or, when empty, a fixed pose.
    Ref<VirtualCamera> blendFrom_;
    CameraPose blendFromPose_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    CameraPose shown_;
};

}  // namespace engine
