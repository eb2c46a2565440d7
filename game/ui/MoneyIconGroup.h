#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/ui/MoneyIconAnimations.h"

namespace Tavo::Corrin {

// A set of money icons (the group's children) that fly to a target, which punches as each
// one lands. Meant to be bound to a scene event through Init.
class MoneyIconGroup : public engine::Component {
public:
    // Scene value: where the icons fly.
    engine::Ref<engine::Transform> target;
    // The children's icons, collected on the first enable.
    std::vector<engine::Ref<MoneyIconAnimations>> anims;

    // Shows every icon (starting its flight); each landing punches the target and hides the
    // icon. 2.5 s of real time later the target's scale is set back to 1.
    void Init();

protected:
    void OnEnable() override;

private:
    void OnIconLanded(MoneyIconAnimations& icon);
    engine::Routine ResetTargetScale();

    bool collected_ = false;
    // One landing listener per icon, replaced on every Init.
    std::vector<engine::Subscription> landings_;
};

}  // namespace Tavo::Corrin
