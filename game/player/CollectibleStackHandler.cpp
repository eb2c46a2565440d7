/*
 * Grows, moves and cuts a chain of StackObject links held in stackList. AddCollectableAsync starts
 * a routine that adds links one at a time, while each physics step pulls every link toward the one
 * before it. Additions and removals both end in SetCollectablesIndex, which renumbers the links
 * and raises OnStackListUpdated. AssignWayVector must run before the links swing, as it sets the
 * direction in which they are spaced.
 */
#include "game/player/CollectibleStackHandler.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/framework/utils/Helper.h"
#include "game/player/StackObject.h"

namespace Main::Scripts {
namespace {

// The pause between two links of a batch, in real time so that a paused game still fills.
constexpr float kAddInterval = 0.08f;

// The link and its model holder are separate tween targets, so killing only the link's tweens
// would leave the model's running.
void StopTweens(StackObject& link) {
    engine::Tweens::Kill(link.transform());
    if (const engine::Transform* model = link.modelHolder.get()) {
        engine::Tweens::Kill(*model);
    }
}

}  // namespace

void CollectibleStackHandler::OnCreate() {
    AssignWayVector();
}

void CollectibleStackHandler::OnPhysicsStep() {
    SwingCollectables();
}

// Called here only from OnCreate, so a CollectWay changed later needs another call to take effect.
void CollectibleStackHandler::AssignWayVector() {
    switch (CollectWay) {
        case ::Main::Scripts::CollectWay::up:
            wayVector = {0.0f, 1.0f, 0.0f};
            break;
        case ::Main::Scripts::CollectWay::back:
            wayVector = {0.0f, 0.0f, -1.0f};
            break;
        case ::Main::Scripts::CollectWay::forward:
            wayVector = {0.0f, 0.0f, 1.0f};
            break;
        case ::Main::Scripts::CollectWay::left:
            wayVector = {-1.0f, 0.0f, 0.0f};
            break;
        case ::Main::Scripts::CollectWay::right:
            wayVector = {1.0f, 0.0f, 0.0f};
            break;
    }
}

// Gives the world origin for an empty list or when the last link has been destroyed.
glm::vec3 CollectibleStackHandler::LastCollectablePos() const {
    const StackObject* last = stackList.empty() ? nullptr : stackList.back().get();
    return last ? last->transform().position() : glm::vec3(0.0f);
}

void CollectibleStackHandler::SwingCollectables() {
    // The share of the gap closed in one step: speed 10 with a step of 0.02 s gives 0.2, a fifth
    // of the gap. The upper limit of 1 keeps a high speed or a long step from overshooting the
    // target.
    const float t = std::clamp(smoothSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const engine::Transform* leader = initTransform.get();
    for (size_t i = 0; i < stackList.size(); ++i) {
        StackObject* link = stackList[i].get();
        // A destroyed link leaves the one after it without a leader. That one stays where it is
        // for this step and leads the rest. A missing anchor does the same to the first link.
        if (!link || !leader) {
            leader = link ? &link->transform() : nullptr;
            continue;
        }
        engine::Transform& own = link->transform();
        // Link 0 settles on the anchor itself and spacing starts with link 1. With way up and
        // distance 1.2, link 2 rests 2.4 above the anchor. The direction is in world axes and does
        // not turn with the leader.
        const glm::vec3 target =
            i == 0 ? leader->position() : leader->position() + wayVector * distance;
        const glm::vec3 position = own.position();
        own.SetPositionAndRotation(position + (target - position) * t,
                                   glm::slerp(own.rotation(), leader->rotation(), t));
        // The next link follows the position this one has just reached, so a movement travels down
        // the whole chain within one step.
        leader = &own;
    }
}

void CollectibleStackHandler::AddCollectableAsync(int32_t amount) {
    // Links the old batch has already added stay in the chain; only its remaining ones are
    // dropped.
    StopRoutine(asyncCoroutine);
    asyncCoroutine = StartRoutine(AddCollectableCor(amount));
}

engine::Routine CollectibleStackHandler::AddCollectableCor(int32_t amount) {
    for (int32_t n = 0; n < amount; ++n) {
        // A new link starts at the last link, or at the anchor when there is none, and
        // SwingCollectables then draws it out to its spacing.
        const engine::Transform* anchor = initTransform.get();
        const glm::vec3 position = !stackList.empty() && stackList.back()
                                       ? LastCollectablePos()
                                       : (anchor ? anchor->position() : glm::vec3(0.0f));
        engine::SceneObject& copy = sceneObject().world().Instantiate(
            stackObject, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (StackObject* link = copy.GetComponent<StackObject>()) {
            stackList.emplace_back(link);
            // Runs for each link, so a batch of three raises OnStackListUpdated three times.
            SetCollectablesIndex();
        } else {
            Tavo::Corrin::Helper::LogWarning("The link of", sceneObject(), "has no StackObject");
        }
        // The wait also follows the last link, so the wave begins 0.08 s after it was added.
        co_await Tavo::Corrin::BetterWaitForSeconds::WaitRealtime(kAddInterval);
    }
    asyncCoroutine = {};
    if (isMexicanWaveOn) {
        DoMexicanWave();
    }
}

void CollectibleStackHandler::RemoveLink(size_t index, bool destroy) {
    // Read before the erase, which moves the next link into this index.
    StackObject* link = stackList[index].get();
    stackList.erase(stackList.begin() + static_cast<std::ptrdiff_t>(index));
    if (link && destroy) {
        StopTweens(*link);
        link->Pop();
    }
    SetCollectablesIndex();
}

void CollectibleStackHandler::RemoveAtGivenIndexOfList(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= stackList.size()) {
        return;
    }
    RemoveLink(static_cast<size_t>(index), true);
}

void CollectibleStackHandler::RemoveAtFromGivenIndexOfList(int32_t index) {
    // The batch stops growing, but its handle stays set until a new batch replaces it.
    engine::RoutineHandle running = asyncCoroutine;
    // Comes before the range check, so an index outside the list still ends the batch.
    StopRoutine(running);
    // Signed, so an empty list gives -1 and index 0 is refused.
    const auto last = static_cast<int32_t>(stackList.size()) - 1;
    if (index < 0 || index > last) {
        return;
    }
    if (index == last) {
        RemoveLink(static_cast<size_t>(index), true);
        return;
    }
    // The links taken off the chain stay in the scene for the caller to reuse.
    for (int32_t i = last; i >= index; --i) {
        // Going down from the end keeps the lower indexes valid. With 5 links and index 2, links
        // 4, 3 and 2 leave in that order.
        RemoveLink(static_cast<size_t>(i), false);
    }
}

void CollectibleStackHandler::SetCollectablesIndex() {
    // A destroyed link still in the list keeps its slot, so the numbers always match positions in
    // stackList.
    for (size_t i = 0; i < stackList.size(); ++i) {
        if (StackObject* link = stackList[i].get()) {
            link->SetStackIndex(static_cast<int32_t>(i));
        }
    }
    OnStackListUpdated.Raise();
}

void CollectibleStackHandler::DoMexicanWave() {
    int32_t order = 0;
    for (auto it = stackList.rbegin(); it != stackList.rend(); ++it, ++order) {
        if (StackObject* link = it->get()) {
            // At a rate of 15, four links get delays of 0, 0.067, 0.133 and 0.2 s, the last link
            // first. The rate must be above 0.
            link->CollectAnimation(static_cast<float>(order) / mexicanWaveDelayRate);
        }
    }
}

}  // namespace Main::Scripts
