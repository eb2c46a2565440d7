/*
 * Runs the gathering loop as a coroutine: each round draws a random note, sends the agent to it,
 * waits until the helper is near, allows harvesting and pauses. A full stack is the way out of the
 * loop, by a switch to the bank state. The field's list can change during the waits, so its size
 * is read afresh wherever it matters.
 */
#include "game/helpers/HarvestMoney.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/money/SpawnMoney.h"

namespace Main::Scripts {
namespace {

using Tavo::Corrin::BetterWaitForSeconds;

constexpr float kStartDelay = 0.8f;
// The helper starts on a field that holds more than this many notes.
constexpr int32_t kNotesToStart = 2;
constexpr float kHomeReach = 10.0f;
constexpr float kTargetReach = 2.5f;
constexpr float kPause = 0.5f;

}  // namespace

engine::Routine HarvestMoney::Start() {
    initialPos = HelperStateMachine.transform().position();
    co_await BetterWaitForSeconds::Wait(kStartDelay);
    // More than 2 means at least three notes. This holds for the start alone; inside the loop a
    // single note ends the wait on an empty field.
    co_await engine::WaitUntil([this] { return PiecesOnField() > kNotesToStart; });
    // The agent lives on the helper, whose component runs this routine.
    engine::NavAgent* agent = HelperStateMachine.navMeshAgent.get();
    if (!agent) {
        co_return;
    }
    while (true) {
        if (HelperStateMachine.stackCount() >= HelperStateMachine.StackCapacity()) {
            HelperStateMachine.SetState(HelperStateMachine.goBank);
            co_return;
        }
        // The last note of the field's list is never drawn.
        const int32_t r = engine::Random::Range(0, PiecesOnField() - 1);
        if (PiecesOnField() == 0) {
            agent->SetDestination(initialPos);
            co_await engine::WaitUntil([agent] { return agent->remainingDistance() < kHomeReach; });
            co_await BetterWaitForSeconds::Wait(kPause);
            co_await engine::WaitUntil([this] { return PiecesOnField() >= 1; });
        }
        if (r >= PiecesOnField()) {
            continue;
        }
        // Piece indexes the list without a bounds test, which is why the check above must stay
        // before it.
        const engine::Transform* piece = Piece(r);
        if (!piece) {
            // Gives up the frame before trying again, so an entry that stays empty does not keep
            // the loop spinning.
            co_await engine::NextFrame();
            continue;
        }
        // A note someone else takes meanwhile is still walked to.
        target_ = piece->position();
        agent->SetDestination(target_);
        co_await engine::WaitUntil([this] { return Near(target_, kTargetReach); });
        HelperStateMachine.canHarvestMoney = true;
        co_await BetterWaitForSeconds::Wait(kPause);
    }
}

int32_t HarvestMoney::PiecesOnField() const {
    const SpawnMoney* field = HelperStateMachine.field.get();
    // Without a field the count is 0, so the routine stays in its opening wait.
    return field ? static_cast<int32_t>(field->_createdObjects.size()) : 0;
}

const engine::Transform* HarvestMoney::Piece(int32_t index) const {
    const SpawnMoney* field = HelperStateMachine.field.get();
    return field ? field->_createdObjects[static_cast<size_t>(index)].get() : nullptr;
}

bool HarvestMoney::Near(glm::vec3 point, float distance) const {
    // Straight-line distance, height included; a point exactly at the limit is not near yet.
    return glm::distance(HelperStateMachine.transform().position(), point) < distance;
}

}  // namespace Main::Scripts
