/*
 * Runs one delivery as a coroutine: it sends the agent to a spot by the bank, waits until the
 * state machine reports the arrival, then pops the stack note by note, starting a flight and
 * crediting the account for each, and at last switches back to harvesting. The flights are tweens
 * that run on by themselves, and each gives its note to the pool when it lands.
 */
#include "game/helpers/GoBank.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "game/bank/Bank.h"
#include "game/bank/BankUI.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

using Tavo::Corrin::BetterWaitForSeconds;

// Where the helper stands to deliver, from the building's position, in world axes.
constexpr glm::vec3 kDeliverySpot{1.0f, 0.0f, -2.0f};
constexpr int32_t kUnitsPerNote = 2;
constexpr float kJumpPower = 2.5f;
constexpr float kShortestFlight = 0.1f;
constexpr float kLongestFlight = 0.4f;
constexpr float kGrowth = 1.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kNoteGap = 0.1f;
constexpr float kRestAfterDelivery = 1.0f;

// A hidden panel fills its texts when it opens, so only a shown one is refreshed.
void RefreshBankPanel() {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    const Tavo::Corrin::UI::InGame::InGameUI* hud = ui ? ui->InGameUI.get() : nullptr;
    BankUI* panel = hud ? hud->bankUI.get() : nullptr;
    if (panel && panel->sceneObject().activeInHierarchy()) {
        panel->UpdateTexts();
    }
}

}  // namespace

engine::Routine GoBank::Start() {
    // HarvestMoney sets this flag at the notes it reaches; it is cleared before the walk to the
    // bank.
    HelperStateMachine.canHarvestMoney = false;
    const Bank* bank = HelperStateMachine.bank.get();
    engine::NavAgent* agent = HelperStateMachine.navMeshAgent.get();
    StackMoney* stack = HelperStateMachine.stack.get();
    if (!bank || !agent || !stack) {
        co_return;
    }
    const glm::vec3 bankPosition = bank->transform().position();
    agent->SetDestination(bankPosition + kDeliverySpot);
    co_await engine::WaitUntil([this] { return HelperStateMachine.arrivedBank; });
    while (HelperStateMachine.stackCount() > 0) {
        engine::Transform* note = stack->Pop();
        // A missing note ends the loop before anything is credited for it.
        if (!note) {
            break;
        }
        ThrowIntoBank(*note, bankPosition);
        // Credited at the throw, not at the landing, so the account does not depend on the flight:
        // ten notes give 20 units.
        Bank::Deposit(kUnitsPerNote);
        // The gap is no longer than the shortest flight, so several notes can be in the air at
        // once.
        co_await BetterWaitForSeconds::Wait(kNoteGap);
    }
    RefreshBankPanel();
    co_await BetterWaitForSeconds::Wait(kRestAfterDelivery);
    HelperStateMachine.SetState(HelperStateMachine.harvestMoney);
}

void GoBank::ThrowIntoBank(engine::Transform& note, glm::vec3 bankPosition) const {
    const float seconds = engine::Random::Range(kShortestFlight, kLongestFlight);
    engine::Tweens::Jump(note, bankPosition, kJumpPower, 1, seconds)
        .SetEase(engine::Ease::Linear)
        .SetId(MoneyAnimKey)
        .OnComplete([landed = engine::Ref<engine::Transform>(note)] {
            // The landing comes later, so the pooler and the note are looked up again then, and
            // nothing happens if either is gone.
            auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
            if (engine::Transform* t = landed.get(); t && pooler) {
                pooler->ReAddToMoneyPool(*t);
            }
        });
    engine::Tweens::Scale(note, note.localScale() * kGrowth, kGrowSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(MoneyAnimKey);
}

}  // namespace Main::Scripts
