#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

// The ring on a station's pad that fills while the player stands still: a disc that grows
// from the middle of the pad to its rim and hides while empty.
class PadRing : public engine::Component {
public:
    // Scene value: the disc, scaled across the ground by the fill.
    engine::Ref<engine::Transform> disc;

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

protected:
    void OnCreate() override;

private:
    float fillAmount_ = 0.0f;
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
