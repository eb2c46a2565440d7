#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/tween/Ease.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts::UpgradeButton {

class ButtonBase;

// The upgrade panel: it holds the skill buttons and refreshes them together. Its first child
// is the part that pops up when the player station opens.
class UpgradeButtonManager : public Tavo::Corrin::Singleton<UpgradeButtonManager> {
public:
    std::vector<engine::Ref<ButtonBase>> _uiButtonControllers;
    engine::Ref<engine::Transform> _buttonsParents;
    engine::Event<> OnSuccess;

    // Every button shows its level, price and whether it can be paid now.
    void ButtonSettings();
    // Moves the panel's children by `destinationScale` up their local y axis one after
    // the other.
    void ObjectScaleAnimationSystem(float destinationScale, engine::Ease destinationEase);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Main::Scripts::UpgradeButton
