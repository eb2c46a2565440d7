#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Curve.h"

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
class PetrolAppearAnimation;
class Player;
class SpawnMoney;

// One field: closed (price display, decorations) until its price is paid, then it opens with
// an animation, drops a petrol can and grows notes. A field stored as open opens at once,
// without the animation, when the scene loads.
class UnlockableFieldController : public engine::Component {
public:
    // The field has just been paid: the animated opening.
    void OpenUnlockableField();
    // Reports the opening to analytics, once per requirement.
    void UnlockEvent();
    void ControlIsOpenedBefore();
    // The instant opening of a field found open at load.
    void CloseCanvas();
    void LoadPetrol();
    void SlideTexture();
    engine::Routine OpenDirts(bool withAnimation);
    // Grows target from a flat sliver to its scale while it rises 0.2 above where it was.
    void ScaleUp(engine::Transform& targetTransform, bool isModel);
    // The field's spawner grows notes faster (a world prize).
    void SpawnMoneyFaster();
    // A super helper starts working this field at once (a world prize).
    void SpawnSuperHelper();

    // Scene values.
    engine::Ref<engine::Transform> unlockableField;
    // Decorations shown while the field is closed.
    std::vector<engine::Ref<engine::Transform>> unlockableSprite;
    engine::Ref<UnlockSystem::Unlockable> unlockable;
    engine::Ref<SpawnMoney> spawnPoint;
    // The GroundID on the same object, taken when the component is created.
    engine::Ref<GroundID> groundID;
    // The dirt mounds, in opening order.
    std::vector<engine::Ref<engine::SceneObject>> dirts;
    float dirtScaleY = 1.0f;
    engine::Curve dirtScaleEase = engine::Curve::Linear();
    // The closed ground's surface.
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::Transform> collider;
    engine::Ref<PetrolAppearAnimation> petrolAppearAnimation;
    // The field is open. A scene value of true opens the field from the start of every game.
    bool isOpenedBefore = false;
    // Raised by SpawnSuperHelper: whatever hires helpers for this field answers it.
    engine::Event<> OnSuperHelperRequested;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShrinkDecorations();
    void ShowPetrolCan();
    void PlaceDirtsAtOnce();

    engine::Ref<Player> _player;
    engine::Subscription openField_;
    engine::Subscription unlockEvent_;
};

}  // namespace Main::Scripts
