#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Main::Scripts {

// The petrol counter of the in-game screen, with the icon that flies into it.
class PetrolUI : public engine::Component {
public:
    // Shows the petrol held.
    void ChangeFieldText();
    // Flies a petrol icon into the counter, which then shows the new count with a punch.
    // Nothing when willPlayAnim is false.
    void DoFieldIconAnimation(bool willPlayAnim);

    // Scene values: where icons end (the counter's icon), the counter, where icons start.
    engine::Ref<engine::Transform> fieldIconUI;
    engine::Ref<engine::Text> fieldText;
    engine::Ref<engine::Transform> petrolIcon;
    // Flight time of an icon, in seconds.
    float fieldAnimationDuration = 1.5f;
};

}  // namespace Main::Scripts
