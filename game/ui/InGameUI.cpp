/*
 * Runs the gameplay screen from level start to scene reload. OnCreate caches the player's parts
 * and the camera manager, and OnStart finds the fixed children and binds their presses. After that
 * a tap or a joystick push leads to TapToStart, and both end-panel buttons lead to TapToContinue.
 * The bank and the helper prompt share CloseAllUI and SuspendContacts on opening, OpenAllUI and
 * RearmContacts on closing. Handles are checked before use, so a scene that lacks a widget skips
 * that step.
 */
#include "game/ui/InGameUI.h"

#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/scene/LevelManager.h"
#include "game/framework/utils/EventTriggerExtensions.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/StartGameManager.h"
#include "game/helpers/HelperPromptUI.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/petrol/PetrolUI.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTriggerController.h"
#include "game/tutorial/FtueUI.h"
#include "game/ui/CameraManager.h"
#include "game/ui/FillBar.h"

namespace Tavo::Corrin::UI::InGame {
namespace {

using Main::Scripts::PlayerPrefKeys;

// Compared with the length of the joystick's direction, and the length must exceed it. A push of
// {0.06, 0.06} has length 0.085 and is ignored, while {0.08, 0.08} has length 0.113 and starts the
// level.
constexpr float kJoystickStartThreshold = 0.1f;

// The object of a component held by a handle, whether or not the component's class is known
// here: the HUD only shows and hides most of the screens it holds.
template <class T>
[[nodiscard]] engine::SceneObject* ObjectOf(const engine::Ref<T>& ref) {
    // Resolving by id and casting from the common base avoids needing the full definition of T,
    // which may be only forward-declared here. A handle that resolves to nothing casts to null.
    auto* component = dynamic_cast<engine::Component*>(engine::Object::Resolve(ref.id()));
    return component ? &component->sceneObject() : nullptr;
}

template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (engine::SceneObject* object = ObjectOf(ref)) {
        object->SetActive(shown);
    }
}

void ShowObject(const engine::Ref<engine::SceneObject>& ref, bool shown) {
    if (engine::SceneObject* object = ref.get()) {
        object->SetActive(shown);
    }
}

template <class T>
[[nodiscard]] bool IsShown(const engine::Ref<T>& ref) {
    // A handle that resolves to nothing counts as not shown.
    const engine::SceneObject* object = ObjectOf(ref);
    return object && object->activeSelf();
}

// A fixed child of the HUD, or null with a line naming what the scene lacks.
[[nodiscard]] engine::Transform* FixedChild(const engine::Transform& hud, const char* name) {
    engine::Transform* child = hud.Find(name);
    if (!child) {
        Helper::LogWarning("The in-game screen has no child", name);
    }
    return child;
}

}  // namespace

// Without a player the cached handles stay empty and the later steps that use them do nothing.
void InGameUI::OnCreate() {
    if (Main::Scripts::Player* player = Main::Scripts::Player::Instance()) {
        _player = player;
        _playerTriggerController = player->playerTriggerController;
        _playerMovement = player->playerMovement;
        // The first full stack earns the bonus-cash offer for good.
        firstCapacity_ = player->OnOpenedMaxText.Subscribe([] {
            // The flag is saved once and then left alone, so later full stacks write nothing.
            // OpenAllUI reads it, which means the offer appears when a modal screen next closes
            // and not at the moment it is earned.
            if (PlayerPrefKeys::GetHighlightedCapacityButton() != 1) {
                PlayerPrefKeys::SetHighlightedCapacityButton(1);
            }
        });
    }
    _cameraManager = Main::Scripts::CameraManager::Instance();
}

// Each missing child costs one warning and leaves its handle empty; the rest of the screen is
// still set up.
void InGameUI::OnStart() {
    InGameUIPanel = transform();
    if (const engine::Transform* bar = FixedChild(transform(), "LevelBar")) {
        levelText = bar->sceneObject().GetComponentInChildren<engine::Text>(true);
    }
    if (const engine::Transform* area = FixedChild(transform(), "FullscreenTapToStart")) {
        tapToStartEventTrigger =
            area->sceneObject().GetComponentInChildren<engine::EventTrigger>(true);
    }
    if (engine::Transform* panel = FixedChild(transform(), "FullscreenFail")) {
        failPanel = panel->sceneObject();
        tapToRetryBtn = panel->sceneObject().GetComponentInChildren<engine::Button>(true);
    }
    if (engine::Transform* panel = FixedChild(transform(), "FullscreenSuccess")) {
        successPanel = panel->sceneObject();
        tapToContinueBtn = panel->sceneObject().GetComponentInChildren<engine::Button>(true);
    }

    if (engine::Text* text = levelText.get()) {
        text->text = fmt::format("LEVEL {}", PlayerPrefKeys::CurrentLevel());
    }

    // The listeners hold a handle instead of a bare this pointer, so a press that arrives after
    // the screen is gone finds null and does nothing.
    const engine::Ref<InGameUI> self(this);
    if (engine::Button* button = tapToContinueBtn.get()) {
        tapToContinue_ = button->onClick.Subscribe([self] {
            if (InGameUI* hud = self.get()) {
                hud->TapToContinue();
            }
        });
    }
    if (engine::Button* button = tapToRetryBtn.get()) {
        tapToRetry_ = button->onClick.Subscribe([self] {
            if (InGameUI* hud = self.get()) {
                hud->TapToRetry();
            }
        });
    }
    if (engine::EventTrigger* area = tapToStartEventTrigger.get()) {
        tapToStart_ = EventTriggerExtensions::AddListener(
            *area, engine::EventTrigger::Type::PointerDown, [self] {
                if (InGameUI* hud = self.get()) {
                    hud->TapToStart();
                }
            });
    }

    // Hidden only after the lookups above, because the panels are built active and their handles
    // must be filled first.
    ShowObject(successPanel, false);
    ShowObject(failPanel, false);
    SetShown(tapToStartEventTrigger, true);
}

// A tap starts the level without setting isEntered, so the first push afterwards still comes
// through here. TapToStart then returns at its own guard, but the joystick hint is still switched
// off.
void InGameUI::OnUpdate() {
    if (isEntered) {
        return;
    }
    // While the opening cutscene plays, pushes do not start the level.
    const auto* opening = Cutscene::StartGameManager::Instance();
    if (opening && !opening->CanStart()) {
        return;
    }
    const engine::FloatingJoystick* joystick = floatingJoystick.get();
    if (joystick && glm::length(joystick->Direction()) > kJoystickStartThreshold) {
        isEntered = true;
        TapToStart();
        if (auto* hints = Main::Scripts::Tutorial::FtueUI::Instance()) {
            hints->JoystickFtue(false);
        }
    }
}

void InGameUI::TapToStart() {
    if (isStarted) {
        return;
    }
    // Set before the event is raised, so a listener that calls TapToStart again returns at once.
    // Listeners run before the tap area is hidden and before LevelManager starts the level.
    isStarted = true;
    OnLevelStart.Raise();
    SetShown(tapToStartEventTrigger, false);
    SceneManagement::LevelManager::StartLevel();
}

void InGameUI::OpenSuccessPanel() {
    ShowObject(successPanel, true);
    CloseAllUI();
}

void InGameUI::OpenFailPanel() {
    ShowObject(failPanel, true);
}

void InGameUI::TapToContinue() {
    if (isTyringLoadScene) {
        return;
    }
    // Set before the load is requested, so a double press asks for only one load. Nothing in this
    // class clears it.
    isTyringLoadScene = true;
    if (auto* flow = SceneManagement::GameManager::Instance()) {
        flow->LoadCurrentLevelScene(false);
    } else {
        Helper::LogWarning("No scene loader to load the next level with");
    }
}

// Retry and continue make the same request and share one guard, so whichever button is pressed
// first wins. Neither says which level to load; that is left to LoadCurrentLevelScene.
void InGameUI::TapToRetry() {
    TapToContinue();
}

void InGameUI::OpenBankUI() {
    if (auto* cameras = _cameraManager.get()) {
        cameras->OpenBankCam();
    }
    SetShown(bankUI, true);
    CloseAllUI();
    SuspendContacts();
}

void InGameUI::CloseBankUI() {
    if (auto* cameras = _cameraManager.get()) {
        cameras->CloseBankCam();
    }
    if (Main::Scripts::BankUI* panel = bankUI.get()) {
        panel->sceneObject().SetActive(false);
        // The scale is put back to 1 while the panel is hidden, so the next opening does not
        // inherit a scale left over from this one.
        panel->transform().SetLocalScale(glm::vec3(1.0f));
    }
    OpenAllUI();
    if (Main::Scripts::Player* player = _player.get()) {
        player->isTriggeredWithBank = false;
    }
    RearmContacts();
}

void InGameUI::OpenHelperPromptUI(Main::Scripts::HelperStateMachine& helper) {
    // A second call while the prompt is open would otherwise replace the helper that the prompt is
    // about.
    if (IsShown(helperPromptUI)) {
        return;
    }
    if (Main::Scripts::PlayerMovement* movement = _playerMovement.get()) {
        movement->SetCanMove(false);
    }
    SetShown(helperPromptUI, true);
    if (Main::Scripts::HelperPromptUI* prompt = helperPromptUI.get()) {
        prompt->helper = &helper;
    }
    CloseAllUI();
    SuspendContacts();
}

void InGameUI::CloseHelperPromptUI() {
    // A stray close must not reach the steps below, or it would give movement back to a player
    // that something else has stopped.
    if (!IsShown(helperPromptUI)) {
        return;
    }
    if (Main::Scripts::PlayerMovement* movement = _playerMovement.get()) {
        movement->SetCanMove(true);
    }
    SetShown(helperPromptUI, false);
    if (Main::Scripts::Player* player = _player.get()) {
        player->isTriggeredWithHelper = false;
    }
    OpenAllUI();
    RearmContacts();
}

void InGameUI::CloseAllUI() {
    SetShown(petrolUI, false);
    // This class holds no handle of its own to the money counter, so it asks the manager for it.
    if (const UIManager* ui = UIManager::Instance()) {
        SetShown(ui->CurrencyUI, false);
    }
    SetShown(bonusCashUI, false);
}

void InGameUI::OpenAllUI() {
    if (PlayerPrefKeys::GetHighlightedCapacityButton() == 1) {
        SetShown(bonusCashUI, true);
    }
    ShowObject(worldMapUI, true);
}

void InGameUI::OpenAllSpinners() {
    for (const engine::Ref<engine::SceneObject>& spinner : spinnerArray) {
        ShowObject(spinner, true);
    }
}

Tavo::Corrin::FillBar* InGameUI::FillBar() {
    if (!fillBar) {
        fillBar = sceneObject().GetComponentInChildren<Tavo::Corrin::FillBar>();
        // A failed search is not remembered. Each later call searches and logs again, so a bar
        // that becomes available in between can still be found.
        if (!fillBar) {
            Helper::Log("No fill bar on the in-game screen: activate UISystems/InGameUI/Fillbar");
        }
    }
    return fillBar.get();
}

void InGameUI::SuspendContacts() const {
    if (Main::Scripts::PlayerTriggerController* contacts = _playerTriggerController.get()) {
        contacts->canTrigger = false;
    }
}

void InGameUI::RearmContacts() const {
    if (Main::Scripts::PlayerTriggerController* contacts = _playerTriggerController.get()) {
        // This writes a different flag from SuspendContacts and leaves canTrigger as it is.
        contacts->canTriggerClickable = true;
    }
}

}  // namespace Tavo::Corrin::UI::InGame
