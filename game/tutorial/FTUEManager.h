#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Main::Scripts {
class CameraManager;
class GroundID;
}  // namespace Main::Scripts

namespace Main::Scripts::Tutorial {

// The first time the player ever picks up petrol, the view cuts to the plane's area for a
// moment with a hint of what petrol is for; once per install.
class FTUEManager : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::SceneObject> petrolFTUE;
    engine::Ref<engine::Transform> planeArea;

    void OpenPetrolCam();

protected:
    void OnCreate() override;

private:
    engine::Routine ClosePetrolCam();

    std::vector<engine::Ref<GroundID>> grounds;
    engine::Ref<CameraManager> _cameraManager;
    std::vector<engine::Subscription> petrolPickUps_;
};

}  // namespace Main::Scripts::Tutorial
