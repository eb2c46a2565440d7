#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/unlock/ExpandValues.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Main::Scripts::UnlockSystem {
class Unlockable;
}

namespace Main::Scripts {

class GroundID;
class Player;
class PlayerMoney;
class StackMoney;

// A walled-off, grey area of the map that opens once its requirements are paid: the walls
// sink, the grey volume slides away and the character takes off to the new area. The last
// expansion of a map ends the level instead (level-end camera, analytics states).
class ExpandController : public engine::Component {
public:
    void Unlock();
    // Replays the opening of an expansion stored as open.
    void ControlIsOpened();
    // Records that a requirement of this expansion has been completed.
    void SetExpandAlreadyTriggered();
    [[nodiscard]] int32_t GetExpandAlreadyTriggered() const;
    // Gives the primary requirement the amount of expandData, unless a requirement was
    // already completed.
    void SetUnlockableData();
    void Save();
    void ScaleUp();
    void SlideTexture();
    void CloseCanvas();
    void RemoveWalls();

    // Scene values.
    std::vector<engine::Ref<engine::SceneObject>> walls;
    // The requirement display; its first element carries the expansion's unlock point.
    std::vector<engine::Ref<engine::SceneObject>> unlockableCanvasElements;
    engine::Ref<engine::Transform> grayScaleEffectCube;
    engine::Ref<UnlockSystem::Unlockable> unlockable;
    engine::Ref<GroundID> groundID;
    // An overlay hidden when the expansion opens; may be absent.
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Transform> model;
    bool isLastExpand = false;
    // A further blocker hidden when the expansion opens.
    engine::Ref<engine::SceneObject> wall;
    UnlockSystem::ExpandValues expandData;
    // How far the grey volume slides along its local z axis.
    float targetZ = 32.8f;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OpenExpansion();
    void OpenLastExpansion();
    // Sets the carried amount to what the stack holds at the unlock point's note value; false
    // when the expansion has no unlock point to take it from.
    [[nodiscard]] bool RebaseCarriedMoney();
    void SlideGrayVolume();
    void ReportRequirementEvents();

    engine::Ref<Player> _player;
    engine::Ref<PlayerMoney> _playerMoney;
    engine::Ref<StackMoney> _playerStackMoney;
    engine::Subscription moneyThrowed_;
    engine::Subscription unlock_;
};

}  // namespace Main::Scripts
