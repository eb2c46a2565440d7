#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Main::Scripts {
class GroundID;
}

namespace Main::Scripts::Tutorial {

class PathFtue;

// In the tutorial levels: once the player carries the price of the first field to buy, the
// hand taps on that field's unlock point until the player stands there, and never again once
// the field is open.
class UnlockPointHint : public engine::Component {
public:
    // Scene values: the field to buy first, its unlock point and the hint that points at it.
    engine::Ref<GroundID> ground;
    engine::Ref<engine::SceneObject> point;
    engine::Ref<PathFtue> hint;

protected:
    void OnUpdate() override;

private:
    [[nodiscard]] bool Wanted() const;
    bool shown_ = false;
};

}  // namespace Main::Scripts::Tutorial
