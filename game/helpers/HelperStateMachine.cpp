/*
 * Handles a helper's contacts in two modes, chosen by isAwaken. Asleep, it marks the player as
 * engaged on first touch, then on each contact step fills or resets the bar by the player's speed.
 * Raising OnAwaken runs the handlers subscribed in OnCreate, which set the flags, start
 * harvestMoney, shrink the sign and disable the fill bar. Awake, it picks up touched notes while
 * the stack has room and records its arrival at a bank. OnCreate has to run before OnAwaken is
 * raised, or none of these handlers hears it.
 */
#include "game/helpers/HelperStateMachine.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/bank/Bank.h"
#include "game/helpers/HelperAnimatorController.h"
#include "game/helpers/HelperBeforeAwaken.h"
#include "game/helpers/HelperFillbarController.h"
#include "game/levels/UIManager.h"
#include "game/money/Money.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

constexpr float kSignShrinkSeconds = 0.4f;
// Below this squared speed the player counts as standing still.
constexpr float kStillSpeedSquared = 1.0f;

// The character's capsule takes no part in contacts: its reach volumes (notes, or the
// magnet) touch for it.
[[nodiscard]] bool IsBank(const engine::Collider& collider) {
    return collider.sceneObject().GetComponentInParent<Bank>() != nullptr;
}

[[nodiscard]] float SquaredSpeed(const Player& player) {
    const auto* controller = player.sceneObject().GetComponent<engine::CharacterController>();
    // Squared length spares a square root, so callers must compare it with a squared limit. A
    // player without a controller yields 0 and so counts as standing still.
    return controller ? glm::length2(controller->velocity()) : 0.0f;
}

}  // namespace

int32_t HelperStateMachine::StackCapacity() const {
    // Without a stack both capacity and count are 0, so the "count below capacity" test in PickUp
    // fails and no note is taken.
    return stack ? stack->stackSize : 0;
}

int32_t HelperStateMachine::stackCount() const {
    return stack ? stack->currentObjCount : 0;
}

void HelperStateMachine::OnCreate() {
    _player = Player::Instance();
    _playerMovement = _player ? _player->playerMovement : nullptr;
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;

    const engine::Ref<HelperStateMachine> self(this);
    if (HelperBeforeAwaken* look = helperBeforeAwaken.get()) {
        // This handler holds a Ref to the look component itself, since that is the object it
        // calls; the other three go through the helper.
        awakenLook_ = OnAwaken.Subscribe([ref = engine::Ref<HelperBeforeAwaken>(look)](int32_t id) {
            if (HelperBeforeAwaken* target = ref.get()) {
                target->GetReadyHelper(id);
            }
        });
    }
    awakenWork_ = OnAwaken.Subscribe([self](int32_t id) {
        if (HelperStateMachine* helper = self.get()) {
            helper->AwakenHelper(id);
        }
    });
    awakenSign_ = OnAwaken.Subscribe([self](int32_t id) {
        if (HelperStateMachine* helper = self.get()) {
            helper->CloseHireMeUI(id);
        }
    });
    awakenFillbar_ = OnAwaken.Subscribe([self](int32_t id) {
        if (HelperStateMachine* helper = self.get()) {
            helper->DisableHelperFillbarController(id);
        }
    });
}

void HelperStateMachine::OnUpdate() {
    if (HelperAnimatorController* animator = helperAnimatorController.get()) {
        const engine::NavAgent* agent = navMeshAgent.get();
        animator->SetSpeed(agent ? glm::length(agent->velocity()) : 0.0f);
    }
}

void HelperStateMachine::AwakenHelper(int32_t /*helperID*/) {
    // Both flags are set before SetState, so they already hold whenever the harvesting routine
    // first runs.
    canHarvestMoney = true;
    isAwaken = true;
    if (HelperAnimatorController* animator = helperAnimatorController.get()) {
        animator->SetAnimation(HelperAnimations::idle);
    }
    SetState(harvestMoney);
}

void HelperStateMachine::CloseHireMeUI(int32_t /*helperID*/) {
    engine::SceneObject* sign = hireMeUI.get();
    if (!sign) {
        return;
    }
    // The sign is deactivated only when the shrink ends, as doing it at once would hide the
    // animation. The callback tests its Ref because the sign may be gone by then.
    engine::Tweens::Scale(sign->transform(), 0.0f, kSignShrinkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([ref = hireMeUI] {
            if (engine::SceneObject* shrunk = ref.get()) {
                shrunk->SetActive(false);
            }
        });
}

void HelperStateMachine::DisableHelperFillbarController(int32_t /*helperID*/) {
    if (HelperFillbarController* fillbar = helperFillbarController.get()) {
        fillbar->SetEnabled(false);
    }
}

// A pointer walk up the touching collider's parents: a helper stands in the notes, so this
// runs for every note it touches at every physics step.
bool HelperStateMachine::IsPlayer(const engine::Collider& collider) const {
    const Player* player = _player.get();
    return player && collider.transform().IsChildOf(player->transform());
}

void HelperStateMachine::OnContactStart(engine::Collider& other) {
    // An awake helper returns here, so it never engages the player again.
    if (isAwaken) {
        PickUp(other);
        return;
    }
    const Player* player = _player.get();
    // The flag lives on the player and is shared by all helpers: while it is set, no other helper
    // can engage the player.
    if (player && !player->isTriggeredWithHelper && IsPlayer(other)) {
        EngagePlayer();
    }
}

void HelperStateMachine::PickUp(engine::Collider& other) {
    if (Money* money = other.sceneObject().GetComponentInParent<Money>()) {
        // With a capacity of 10, a helper holding 9 notes takes one more; at 10 it leaves the note
        // where it is.
        if (canHarvestMoney && stackCount() < StackCapacity() && stack) {
            money->DoPickedMoneyActions();
            stack->Push(&money->transform());
        }
    } else if (IsBank(other) && !arrivedBank) {
        arrivedBank = true;
    }
}

void HelperStateMachine::EngagePlayer() {
    // _player is used without a test here, so callers must have checked it, as OnContactStart
    // does.
    _player->isTriggeredWithHelper = true;
    // Touching the joystick empties this helper's bar.
    engine::FloatingJoystick* joystick = _inGameUI ? _inGameUI->floatingJoystick.get() : nullptr;
    if (joystick) {
        joystickReset_ = joystick->OnJoystick.Subscribe([ref = helperFillbarController] {
            if (HelperFillbarController* fillbar = ref.get()) {
                fillbar->ResetFillbar();
            }
        });
    }
}

void HelperStateMachine::OnContactStay(engine::Collider& other) {
    HelperFillbarController* fillbar = helperFillbarController.get();
    const Player* player = _player.get();
    // While isOpenedPrompt is set, contact steps stop here and the bar is not filled again;
    // OnContactEnd clears the flag.
    if (!fillbar || !player || fillbar->isOpenedPrompt || !IsPlayer(other)) {
        return;
    }
    // The limit is squared too: a speed of 0.9 gives 0.81 and fills the bar, while exactly 1.0
    // already counts as moving and resets it.
    if (SquaredSpeed(*player) < kStillSpeedSquared) {
        fillbar->canCountBegin = true;
        fillbar->FillUpTheBar(*this);
        return;
    }
    fillbar->canCountBegin = false;
    fillbar->ResetFillbar();
    fillbar->isOpenedPrompt = false;
    if (auto* hud = _inGameUI.get()) {
        hud->CloseHelperPromptUI();
    }
}

void HelperStateMachine::OnContactEnd(engine::Collider& other) {
    // Leaving a bank goes on to the fill bar flags below, just as the player leaving does; other
    // colliders, such as notes, return first and leave them alone.
    if (IsBank(other)) {
        arrivedBank = false;
    } else if (!IsPlayer(other)) {
        return;
    }
    if (HelperFillbarController* fillbar = helperFillbarController.get()) {
        fillbar->canCountBegin = false;
        fillbar->isOpenedPrompt = false;
    }
}

}  // namespace Main::Scripts
