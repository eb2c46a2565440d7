#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts {
class SpawnMoney;
}

namespace Cutscene {

class StickmanDivingController;

// Decides at the start of a level whether the opening cutscene plays (only the first time the
// level is played), keeps the player still and the unlock points hidden while it does, grows
// one field fast so that money waits at the landing, and lets the player go when it ends.
class StartGameManager : public Tavo::Corrin::Singleton<StartGameManager> {
public:
    // Scene values.
    engine::Ref<engine::SceneObject> _stickmanDivingGO;
    engine::Ref<Main::Scripts::SpawnMoney> _spawnMoney;
    // The level's interaction areas, hidden during the cutscene.
    std::vector<engine::Ref<engine::SceneObject>> triggers;

    // The player may start playing: the HUD's first joystick push waits for it.
    [[nodiscard]] bool CanStart() const { return canStart; }

protected:
    void OnStart() override;

private:
    void PlayCutscene();
    void Release();
    void ShowTriggers(bool shown);

    engine::Ref<StickmanDivingController> _stickmanDivingController;
    bool canStart = false;
    float startMoneyInHowManySecond = 1.0f;
    // The interaction areas the cutscene hid, to show again (closed ones stay closed).
    std::vector<engine::Ref<engine::SceneObject>> hiddenTriggers_;
    engine::Subscription animationFinished_;
};

}  // namespace Cutscene
