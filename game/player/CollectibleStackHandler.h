#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/player/CollectWay.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

class StackObject;

// A trailing chain of collected objects: the first link follows an anchor, each further link
// the one before it at a fixed distance, smoothed so that the chain sways as the anchor moves.
class CollectibleStackHandler : public engine::Component {
public:
    // Index 0 hangs next to the anchor.
    std::vector<engine::Ref<StackObject>> stackList;
    // Play the wave after every batch.
    bool isMexicanWaveOn = false;
    // The anchor.
    engine::Ref<engine::Transform> initTransform;
    float smoothSpeed = 10.0f;
    // What a new link is built from; its root carries a StackObject.
    engine::Prefab stackObject;
    ::Main::Scripts::CollectWay CollectWay = ::Main::Scripts::CollectWay::up;
    // Links per second of wave delay.
    float mexicanWaveDelayRate = 15.0f;
    // The unit vector of CollectWay.
    glm::vec3 wayVector{0.0f};
    // The running add routine, if any.
    engine::RoutineHandle asyncCoroutine;
    // Spacing between links.
    float distance = 1.2f;
    // Raised after every re-indexing.
    engine::Event<> OnStackListUpdated;

    // The world position of the last link; the list must not be empty.
    [[nodiscard]] glm::vec3 LastCollectablePos() const;
    void AssignWayVector();
    // Replaces a batch still being added with a new one of amount links.
    void AddCollectableAsync(int32_t amount);
    // Adds amount links, one every 0.08 s of real time.
    [[nodiscard]] engine::Routine AddCollectableCor(int32_t amount);
    // Destroys the link at index.
    void RemoveAtGivenIndexOfList(int32_t index);
    // Takes the links from the last one down to index out of the chain; only the last link
    // alone is destroyed.
    void RemoveAtFromGivenIndexOfList(int32_t index);
    void SetCollectablesIndex();
    // Pulses the links in turn from the top down.
    void DoMexicanWave();
    // Moves every link toward its leader; runs every physics step.
    void SwingCollectables();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    // Takes the link at index out of the chain; destroys it when asked to.
    void RemoveLink(size_t index, bool destroy);
};

}  // namespace Main::Scripts
