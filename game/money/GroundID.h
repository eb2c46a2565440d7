#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Main::Scripts {

class ExpandController;
class UnlockableFieldController;

// The identity of one ground (a field or an expansion area) and its stored state. The level's
// SaveManager gives it its id when the scene is created; every per-ground key is built on it.
class GroundID : public engine::Component {
public:
    // The expansion controller on the same object; nullptr for a field.
    [[nodiscard]] class ExpandController* ExpandController() const;
    // Stores the ground as opened ("isOpened" + id = 1).
    void SaveOpenedGround() const;
    // Stores helper helperNo of this ground as hired.
    void SaveHelper(int32_t helperNo) const;
    // Stored as opened, or a field that the scene opens from the start of every game.
    [[nodiscard]] bool IsOpened() const;
    // Forgets the ground's progress: closed, nothing paid toward it.
    void ResetID() const;

    // Scene value: the ground's field controller; empty for an expansion area.
    engine::Ref<UnlockableFieldController> _unlockableFieldController;
    int32_t id = 0;

protected:
    // A completed level clears the state of every ground it had.
    void OnCreate() override;

private:
    engine::Subscription levelComplete_;
};

}  // namespace Main::Scripts
