/*
 * Takes a field from closed to open along one of two paths. When the unlockable raises OnUnlock,
 * the animated path shrinks the decorations, shows the petrol can, scales up the model and
 * collider, saves the opening and starts a routine that raises the mounds one by one before it
 * switches the field on and bakes the navigation mesh. A ground already stored as open takes the
 * instant path during OnCreate: final heights are set directly and this class requests no bake.
 * SlideTexture serves both paths and starts the animated mounds only while isOpenedBefore is
 * false.
 */
#include "game/money/UnlockableFieldController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/NavMeshAreaBaker.h"
#include "game/money/SpawnMoney.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolUI.h"
#include "game/player/Player.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

constexpr float kDecorationShrinkSeconds = 0.5f;
// How far the ground, model and collider of an open field stand above the closed ground.
constexpr float kOpenRise = 0.2f;
constexpr float kScaleUpStartY = 0.1f;
constexpr float kScaleUpSeconds = 1.0f;
constexpr float kDirtHeight = 0.65f;
constexpr float kDirtRiseSeconds = 0.3f;
constexpr float kDirtGrowSeconds = 0.6f;
// Shorter than the 0.6 s a mound takes to grow, so each mound is still growing for 0.2 s after the
// next one has started.
constexpr float kDirtGapSeconds = 0.4f;
// The opening ends this much earlier than the mounds' gaps add up to.
constexpr float kDirtOverlapSeconds = 1.4f;
constexpr float kFasterSpawnFactor = 0.4f;

void SetLocalY(engine::Transform& transform, float y) {
    glm::vec3 position = transform.localPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

void SetScaleY(engine::Transform& transform, float y) {
    glm::vec3 scale = transform.localScale();
    scale.y = y;
    transform.SetLocalScale(scale);
}

void SetWorldY(engine::Transform& transform, float y) {
    glm::vec3 position = transform.position();
    position.y = y;
    transform.SetPosition(position);
}

}  // namespace

void UnlockableFieldController::OnCreate() {
    _player = Player::Instance();
    groundID = sceneObject().GetComponent<GroundID>();
    // The handlers subscribed below use unlockable and groundID without testing them, so they must
    // not be attached when either is missing.
    if (!unlockable || !groundID) {
        Tavo::Corrin::Helper::LogWarning("Field without unlockable or ground id:", sceneObject());
        return;
    }
    openField_ = unlockable->OnUnlock.Subscribe([this] { OpenUnlockableField(); });
    ControlIsOpenedBefore();
    // A field opened in an earlier run reports nothing again.
    if (PlayerPrefKeys::GetGroundIsOpened(groundID->id) != 1) {
        // The stored flag is tested once, at creation, and not inside the handler. What
        // OpenUnlockableField saves during an unlock therefore cannot suppress the report of that
        // same unlock.
        unlockEvent_ = unlockable->OnUnlock.Subscribe([this] { UnlockEvent(); });
    }
    // Comes after both subscriptions, so an unlock raised from within this call would still reach
    // the handlers.
    unlockable->GetUnlockable();
}

void UnlockableFieldController::OnStart() {
    if (unlockable) {
        unlockable->SetAmounts();
    }
}

void UnlockableFieldController::ControlIsOpenedBefore() {
    if (!groundID->IsOpened()) {
        return;
    }
    // Marked open first: the instant opening must not start the animated one as well, whose
    // mounds would grow again and whose end would bake the navigation mesh once more.
    isOpenedBefore = true;
    CloseCanvas();
    if (auto* ui = Tavo::Corrin::UI::UIManager::Instance();
        ui && ui->InGameUI && ui->InGameUI->petrolUI) {
        ui->InGameUI->petrolUI->ChangeFieldText();
    }
    LoadPetrol();
}

void UnlockableFieldController::CloseCanvas() {
    unlockable->sceneObject().SetActive(false);
    SlideTexture();
    if (unlockableField) {
        unlockableField->sceneObject().SetActive(true);
    }
    if (renderer) {
        SetLocalY(renderer->transform(), kOpenRise);
    }
    if (model) {
        SetLocalY(*model, kOpenRise);
    }
    if (collider) {
        // The rise is added to the collider's own height, while the ground and model are set to
        // 0.2 outright. A collider at 0.5 ends at 0.7, and a second call would lift it to 0.9, so
        // this must run once per load.
        SetLocalY(*collider, collider->localPosition().y + kOpenRise);
    }
    StartRoutine(OpenDirts(false));
}

void UnlockableFieldController::LoadPetrol() {
    if (!petrolAppearAnimation) {
        return;
    }
    petrolAppearAnimation->groundID = groundID->id;
    // The id is handed over in either case, but the can is shown only if ShowPetrolCan stored the
    // flag in an earlier opening.
    if (PlayerPrefKeys::GetPetrolAppeared(groundID->id) == 1) {
        petrolAppearAnimation->sceneObject().SetActive(true);
    }
}

void UnlockableFieldController::OpenUnlockableField() {
    ShrinkDecorations();
    ShowPetrolCan();
    if (renderer) {
        ScaleUp(renderer->transform(), false);
    }
    if (model) {
        ScaleUp(*model, true);
    }
    if (collider) {
        ScaleUp(*collider, false);
    }
    // Must follow the ScaleUp calls: ScaleUp activates the object it is given, so in the reverse
    // order the closed ground's surface would be left visible.
    SlideTexture();
    groundID->SaveOpenedGround();
}

void UnlockableFieldController::ShrinkDecorations() {
    for (const engine::Ref<engine::Transform>& decoration : unlockableSprite) {
        if (!decoration) {
            continue;
        }
        // The callback runs half a second later, when the decoration may already be destroyed. It
        // holds a Ref and tests it instead of keeping a plain reference.
        engine::Ref<engine::SceneObject> shrinking(decoration->sceneObject());
        engine::Tweens::Scale(*decoration, 0.0f, kDecorationShrinkSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([shrinking] {
                if (shrinking) {
                    shrinking->SetActive(false);
                }
            });
    }
}

void UnlockableFieldController::ShowPetrolCan() {
    if (!petrolAppearAnimation) {
        return;
    }
    // The can reads its field's id when it lands, so the id goes first.
    petrolAppearAnimation->groundID = groundID->id;
    petrolAppearAnimation->sceneObject().SetActive(true);
    // Stored at once, so that LoadPetrol brings the can back on a later load.
    PlayerPrefKeys::SetPetrolAppeared(1, groundID->id);
}

void UnlockableFieldController::ScaleUp(engine::Transform& targetTransform, bool /*isModel*/) {
    // Read before the y scale is flattened to 0.1. Read afterwards, the tween would run from 0.1
    // to 0.1 and the target would stay a sliver.
    const float sceneScaleY = targetTransform.localScale().y;
    const float height = targetTransform.position().y;
    targetTransform.sceneObject().SetActive(true);
    SetScaleY(targetTransform, kScaleUpStartY);
    engine::Tweens::ScaleY(targetTransform, sceneScaleY, kScaleUpSeconds)
        .SetEase(engine::Ease::OutElastic);
    engine::Tweens::LocalMoveY(targetTransform, height + kOpenRise, kScaleUpSeconds)
        .SetEase(engine::Ease::OutElastic);
}

void UnlockableFieldController::SlideTexture() {
    if (renderer) {
        renderer->sceneObject().SetActive(false);
    }
    if (!isOpenedBefore) {
        StartRoutine(OpenDirts(true));
    }
}

engine::Routine UnlockableFieldController::OpenDirts(bool withAnimation) {
    if (!withAnimation) {
        PlaceDirtsAtOnce();
        co_return;
    }
    for (const engine::Ref<engine::SceneObject>& dirt : dirts) {
        if (dirt) {
            engine::Transform& mound = dirt->transform();
            engine::Tweens::LocalMoveY(mound, kDirtHeight, kDirtRiseSeconds)
                .SetEase(engine::Ease::Linear);
            engine::Tweens::ScaleY(mound, dirtScaleY, kDirtGrowSeconds).SetEase(dirtScaleEase);
        }
        // An empty entry in dirts still costs its gap, so the loop lasts 0.4 s per entry: five
        // entries delay the field and the bake by 2 s.
        co_await engine::WaitSeconds(kDirtGapSeconds);
    }
    if (unlockableField) {
        unlockableField->sceneObject().SetActive(true);
    }
    // The field's ground is walkable now; helpers route over it.
    if (auto* baker = sceneObject().world().FindObjectOfType<NavMeshAreaBaker>()) {
        baker->Bake();
    }
    // Holds the routine open after the field is on and the bake requested; with five mounds that
    // is 5 x 0.4 - 1.4 = 0.6 s.
    co_await engine::WaitSeconds(static_cast<float>(dirts.size()) * kDirtGapSeconds -
                                 kDirtOverlapSeconds);
}

void UnlockableFieldController::PlaceDirtsAtOnce() {
    for (const engine::Ref<engine::SceneObject>& dirt : dirts) {
        if (dirt) {
            SetScaleY(dirt->transform(), dirtScaleY);
            SetWorldY(dirt->transform(), kDirtHeight);
        }
    }
}

void UnlockableFieldController::UnlockEvent() {
    // The empty test guards front(), which is undefined on an empty vector. The fallback 0 is
    // never reported, because the loop below then makes no calls.
    const int32_t fieldType =
        unlockable->requirements.empty() ? 0 : unlockable->requirements.front().requiredAmount;
    for (size_t i = 0; i < unlockable->requirements.size(); ++i) {
        ParametricAnalyticsManager::UnlockField(groundID->id, fieldType);
    }
}

void UnlockableFieldController::SpawnMoneyFaster() {
    if (spawnPoint) {
        // Each call multiplies the current interval, so repeated prizes compound: 1 s becomes 0.4
        // s, then 0.16 s. The spawner's field is changed directly and nothing is stored here.
        spawnPoint->moneyInHowManySecond *= kFasterSpawnFactor;
    }
}

void UnlockableFieldController::SpawnSuperHelper() {
    OnSuperHelperRequested.Raise();
}

}  // namespace Main::Scripts
