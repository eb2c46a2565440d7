#include "game/autoplay/LevelView.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/ui/Canvas.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/SaveManager.h"
#include "game/helpers/HelperPromptUI.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolManager.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/services/RwManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "game/unlock/GroundPayment.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::Autoplay {
namespace {

using Tavo::Corrin::UI::InGame::InGameUI;
using RequirementType = Velmora::UnlockSystem::Requirements::RequirementType;

bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

// Where a widget of a screen canvas is drawn now, in screen pixels.
std::optional<glm::vec2> OnScreen(const engine::Transform& widget) {
    const auto* canvas = widget.sceneObject().GetComponentInParent<engine::Canvas>();
    glm::vec2 screen{0.0f};
    if (canvas && canvas->rootCanvas().WorldToScreenPoint(widget.position(), screen)) {
        return screen;
    }
    return std::nullopt;
}

// Where a shown widget is on the screen; none when it is hidden or on no screen canvas.
std::optional<glm::vec2> OnScreen(const engine::Component* widget) {
    if (!widget || !widget->sceneObject().activeInHierarchy()) {
        return std::nullopt;
    }
    return OnScreen(widget->transform());
}

int32_t Left(UnlockSystem::Unlockable& payment, RequirementType type) {
    const auto* requirement = payment.GetRequirementOf(type);
    return requirement ? std::max(0, requirement->Remaining()) : 0;
}

// A button that is shown at its full size: one still growing in may not be hit yet.
template <class Widget>
std::optional<glm::vec2> ButtonAt(const engine::Ref<Widget>& button) {
    constexpr float kFullSize = 0.99f;
    if (!button || !button->sceneObject().activeInHierarchy() ||
        button->transform().localScale().x < kFullSize) {
        return std::nullopt;
    }
    return OnScreen(button->transform());
}

void LookAtHelperPrompt(const HelperPromptUI& prompt, LevelView& view) {
    view.helperPromptOpen = prompt.sceneObject().activeInHierarchy();
    if (view.helperPromptOpen) {
        view.claimAt = ButtonAt(prompt.claimButton);
        view.cancelAt = ButtonAt(prompt.cancelButton);
    }
}

void LookAtHud(const InGameUI& hud, LevelView& view) {
    view.started = hud.isStarted;
    view.ended = Shown(hud.successPanel);
    if (view.ended) {
        view.continueAt = OnScreen(hud.tapToContinueBtn.get());
    }
    const BankUI* panel = hud.bankUI.get();
    view.bankPanelOpen = panel && panel->sceneObject().activeInHierarchy();
    if (view.bankPanelOpen) {
        view.withdrawAt = OnScreen(panel->withdrawButton.get());
        view.takeEverythingAt = OnScreen(panel->interestButton.get());
    }
    if (const HelperPromptUI* prompt = hud.helperPromptUI.get()) {
        LookAtHelperPrompt(*prompt, view);
    }
    if (const engine::FloatingJoystick* joystick = hud.floatingJoystick.get()) {
        const auto* canvas = joystick->sceneObject().GetComponentInParent<engine::Canvas>();
        const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
        view.joystickReach = joystick->backgroundRadius * scale;
    }
}

void LookAtPlayer(const Player& player, LevelView& view) {
    view.player = player.transform().position();
    if (const StackMoney* stack = player.stackMoney.get()) {
        view.notesCarried = stack->currentObjCount;
        view.capacity = stack->stackSize;
    }
    if (const PlayerTriggerController* contacts = player.playerTriggerController.get()) {
        view.contactsWaitForTouch = !contacts->canTrigger && contacts->canTriggerClickable;
    }
}

void LookAtNotes(const SpawnMoney& field, LevelView& view) {
    std::vector<glm::vec3>& notes = view.fieldNotes.emplace_back();
    for (const engine::Ref<engine::Transform>& note : field._createdObjects) {
        if (note && note->sceneObject().activeInHierarchy()) {
            notes.push_back(note->position());
        }
    }
}

void LookAtGround(const GroundID& ground, LevelView& view) {
    if (ground.IsOpened()) {
        if (const auto* field = ground._unlockableFieldController.get()) {
            if (const SpawnMoney* spawner = field->spawnPoint.get()) {
                LookAtNotes(*spawner, view);
            }
        }
        return;
    }
    UnlockSystem::Unlockable* payment = PaymentOf(ground);
    if (!payment) {
        return;
    }
    const auto* point =
        payment->sceneObject().GetComponentInChildren<GamePlay::InteractionTriggers::UnlockTrigger>(
            false);
    if (!point) {
        return;
    }
    view.closedPlaces.push_back({.name = ground.name(),
                                 .point = point->transform().position(),
                                 .moneyLeft = Left(*payment, RequirementType::Money),
                                 .petrolLeft = Left(*payment, RequirementType::Petrol),
                                 .expansion = ground.ExpandController() != nullptr});
}

// A helper is worth hiring once its field is open and grows notes for it.
void LookAtHelper(const HelperStateMachine& helper, LevelView& view) {
    const UnlockableFieldController* field = helper.UnlockableFieldController.get();
    const GroundID* ground = field ? field->groundID.get() : nullptr;
    if (!helper.IsAwaken() && Shown(helper.hireMeUI) && ground && ground->IsOpened()) {
        view.sleepingHelpers.push_back(helper.transform().position());
    }
}

void LookAtWorld(engine::World& world, LevelView& view) {
    world.ForEachObjectOfType<PetrolTrigger>([&view](const PetrolTrigger& can) {
        if (Shown(can.trigger)) {
            view.cans.push_back(can.trigger->transform().position());
        }
    });
    world.ForEachObjectOfType<HelperStateMachine>(
        [&view](const HelperStateMachine& helper) { LookAtHelper(helper, view); });
    if (const BankTrigger* door = world.FindObjectOfType<BankTrigger>()) {
        view.bankDoor = door->transform().position();
        if (const engine::Transform* building = door->transform().parent()) {
            glm::vec3 out = *view.bankDoor - building->position();
            out.y = 0.0f;
            if (glm::length(out) > 0.0f) {
                view.bankWayOut = glm::normalize(out);
            }
        }
    }
    if (const SaveManager* grounds = SaveManager::Instance()) {
        for (const engine::Ref<GroundID>& ground : grounds->grounds) {
            if (ground) {
                LookAtGround(*ground, view);
            }
        }
    }
    if (const engine::Camera* camera = engine::Camera::main()) {
        view.cameraForward = camera->transform().forward();
        view.cameraRight = camera->transform().right();
    }
}

}  // namespace

bool LevelView::noNotesLying() const {
    return std::all_of(fieldNotes.begin(), fieldNotes.end(),
                       [](const std::vector<glm::vec3>& notes) { return notes.empty(); });
}

LevelView LookAtLevel(engine::World& world) {
    LevelView view;
    const engine::InputState& input = world.System<engine::InputSystem>().state();
    view.fingerDown = input.pointerHeld();
    view.screenCentre = glm::vec2(static_cast<float>(input.screenWidth()),
                                  static_cast<float>(input.screenHeight())) *
                        0.5f;
    const Player* player = Player::Instance();
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    const InGameUI* hud = ui ? ui->InGameUI.get() : nullptr;
    if (!player || !hud) {
        return view;
    }
    view.inLevel = true;
    LookAtHud(*hud, view);
    LookAtPlayer(*player, view);
    view.wallet = Tavo::Corrin::GameEconomy::PlayerMoney();
    const PetrolManager* petrol = PetrolManager::Instance();
    view.petrol = petrol ? petrol->totalPetrol : 0;
    view.bank = Bank::moneyCount;
    const RwManager* ads = RwManager::Instance();
    view.videoAvailable = ads && ads->IsRewardedVideoAvailable();
    view.watchingVideo = RwManager::IsRwWatching();
    LookAtWorld(world, view);
    const auto& navigation = world.System<engine::NavigationSystem>();
    view.navigation = navigation.hasNavMesh() ? &navigation : nullptr;
    return view;
}

}  // namespace Main::Scripts::Autoplay
