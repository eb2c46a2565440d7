#pragma once

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace Main::Scripts {

class Player;

// The special views over the gameplay camera: the opening cutscene's start view, the bank
// close-up, the level-end view and the tutorial camera. Each takes the view when switched on
// and gives it back when switched off; the rig's priorities decide who shows.
class CameraManager : public Tavo::Corrin::Singleton<CameraManager> {
public:
    // Switched and aimed by the tutorial.
    engine::Ref<engine::VirtualCamera> FTUECam;
    // Objects holding a virtual camera.
    engine::Ref<engine::SceneObject> levelEndCam;
    engine::Ref<engine::VirtualCamera> bankCam;
    engine::Ref<engine::SceneObject> _startCam;

    void OpenStartCam();
    void CloseStartCam();
    // Frames the bank the player entered last.
    void OpenBankCam();
    void CloseBankCam();
    // Stays on for the rest of the level.
    void OpenLevelEndCam();
    [[nodiscard]] engine::SceneObject* StartCam() const { return _startCam.get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<Player> _player;
};

}  // namespace Main::Scripts
