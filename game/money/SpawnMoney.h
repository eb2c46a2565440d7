#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Transform;
}
namespace Tavo::Corrin {
class ObjectPooler;
}
namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

// The note grid of one field. Every `moneyInHowManySecond` it puts one note from the money
// pool on the lowest-numbered free place until the grid is full; a note that is picked up
// tells its spawner (OnMoneyCollected) and its place becomes free again.
class SpawnMoney : public engine::Component {
public:
    // Puts one note on the lowest free place; nothing when the grid is full.
    void SpawnObj();
    // Frees place `index` and forgets `money`.
    void SetPosToEmptyPlaces(engine::Transform& money, int32_t index);
    // The lowest free place index, or -1 when every place is taken.
    [[nodiscard]] int32_t IsThereAnyEmptyPlace() const;
    // Column (x), row (y) and layer (z) of place `index`.
    [[nodiscard]] glm::ivec3 ToVector3(int32_t index) const;
    // Computes the local position of every place and marks them all free.
    void FillUpPositions();
    // Shortens the interval to 40 %.
    void SpawnFaster();

    // Scene value: the grid origin and the parent of every note; the spawner's own object,
    // since a note finds its spawner on its parent. Empty means this object.
    engine::Ref<engine::Transform> stackStartPoint;
    int32_t stackLimitZ = 10;  // rows
    int32_t stackLimitX = 10;  // places in a row
    float xOffset = 0.3f;
    float zOffset = 0.4f;
    // Scene value: seconds between two notes.
    float moneyInHowManySecond = 1.0f;
    // stackLimitZ x stackLimitX, computed at set-up.
    int32_t moneyMaxCapacity = 0;
    // Scene value: the field is laid out vertically, which turns every note to a yaw of 120.
    bool verticalField = false;
    float targetRotation = -40.0f;
    // Raised by a note when it is picked up: the note and the place it occupied.
    engine::Event<engine::Transform&, int32_t> OnMoneyCollected;
    // The notes on the field, in the order they were placed.
    std::vector<engine::Ref<engine::Transform>> _createdObjects;
    std::vector<glm::vec3> createdObjectsPosition;
    std::vector<bool> isEmpty;
    float createTimer = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::Ref<Tavo::Corrin::ObjectPooler> _objectPooler;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Subscription moneyCollected_;
    engine::Subscription levelStart_;
};

}  // namespace Main::Scripts
