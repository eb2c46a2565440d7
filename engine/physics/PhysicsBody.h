#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks an object as moving: the colliders on it and on its descendants (down to the next
// body) are its colliders, and they look for contacts every physics step. A body moves only
// where its transform is put; there are no forces or dynamics.
//
// A body switched off, or with detectCollisions off, takes no part in contacts: its colliders'
// contacts end at once and without OnContactEnd, as if the colliders were switched off.
class PhysicsBody final : public Component {
public:
    [[nodiscard]] bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detectCollisions);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool detectCollisions_ = true;
};

}  // namespace engine
