/*
 * Sets up the session when the player is created and controls the character model and the sign for
 * a full money stack. Opening or closing the sign also updates isMaxCap on the trigger controller,
 * so both should be changed through these methods. Quitting finishes all running tweens before
 * dropping them.
 */
#include "game/player/Player.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/StackMoney.h"
#include "game/player/PlayerTriggerController.h"
#include "game/services/DebugFunctions.h"
#include "game/services/ParametricAnalyticsManager.h"

namespace Main::Scripts {
namespace {
constexpr int kTargetFrameRate = 60;
constexpr int32_t kDebugRewardMoney = 1000;
}  // namespace

void Player::OnCreate() {
    engine::Application::targetFrameRate = kTargetFrameRate;
    // The saved flag limits the started report to the first run on a given save.
    if (PlayerPrefKeys::GetStatedAlreadyStarted() == 0) {
        ParametricAnalyticsManager::StartedState();
        PlayerPrefKeys::SetStatedAlreadyStarted();
    }
    Tavo::Corrin::DebugSystems::DebugFunctions::CreateDebugUIButton(
        [this] {
            if (StackMoney* stack = stackMoney.get()) {
                stack->CreateInstantReward(kDebugRewardMoney);
            }
        },
        0, "Get Money", this);
}

void Player::OnQuit() {
    // Completing first lets every pending completion action run (money already counted,
    // notes already landed) before the tweens are dropped.
    engine::Tweens::CompleteAll();
    engine::Tweens::KillAll();
}

// The label is a child of the sign, so the parent is what gets switched. Without a label or a
// parent the result is null, and opening and closing do nothing.
engine::SceneObject* Player::MaxCapacitySign() const {
    const engine::WorldLabel* label = maxCapacityText.get();
    const engine::Transform* sign = label ? label->transform().parent() : nullptr;
    return sign ? &sign->sceneObject() : nullptr;
}

bool Player::StackIsFull() const {
    const StackMoney* stack = stackMoney.get();
    // A missing stack counts as not full.
    return stack && stack->IsFull();
}

void Player::OpenMaxCapacity() {
    engine::SceneObject* sign = MaxCapacitySign();
    // An open sign returns here, so repeated calls while the stack stays full raise
    // OnOpenedMaxText only once.
    if (!sign || sign->activeSelf()) {
        return;
    }
    sign->SetActive(true);
    OnOpenedMaxText.Raise();
    if (PlayerTriggerController* triggers = playerTriggerController.get()) {
        triggers->isMaxCap = true;
    }
}

void Player::CloseMaxCapacity(bool isCondition) {
    engine::SceneObject* sign = MaxCapacitySign();
    if (!sign || !sign->activeSelf()) {
        return;
    }
    // With isCondition true, the sign stays up while the stack is still full; with false it goes
    // down whatever the stack holds.
    if (!isCondition || !StackIsFull()) {
        sign->SetActive(false);
    }
    if (PlayerTriggerController* triggers = playerTriggerController.get()) {
        triggers->isMaxCap = false;
    }
}

void Player::ChangeMaxCapacityPos(float posY) {
    if (engine::WorldLabel* label = maxCapacityText.get()) {
        // The height is relative to the sign, and x and z are reset: 2.5 puts the label at (0,
        // 2.5, 0).
        label->transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) * posY);
    }
}

void Player::ChangeCapacityText(bool isOverload) {
    if (engine::WorldLabel* label = maxCapacityText.get()) {
        // Changes only the wording; whether the sign shows is left to OpenMaxCapacity and
        // CloseMaxCapacity.
        label->text = isOverload ? OverloadedText : MaxText;
    }
}

void Player::ClosePlayerModel() {
    if (engine::SceneObject* character = model.get()) {
        character->SetActive(false);
    }
    // Passes false so that the sign does not hang over a hidden character, even with a full stack.
    CloseMaxCapacity(false);
}

// Does not bring the sign back; that takes a new call of OpenMaxCapacity.
void Player::OpenPlayerModel() {
    if (engine::SceneObject* character = model.get()) {
        character->SetActive(true);
    }
}

}  // namespace Main::Scripts
