#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class EventTrigger;
class Transform;
}  // namespace engine

namespace Adventure::UI {

// The adventure screen's tap-to-start: once the journey has played, a tap anywhere loads the
// current level. In first-entry mode the journey moves the player on one level first.
//
// Fixed child looked up at start: "FullscreenTapToStart" (with an event trigger), hidden
// until the journey has played.
class UIManager : public Tavo::Corrin::Singleton<UIManager> {
public:
    engine::Ref<engine::Transform> InGameUIPanel;
    // Scene value; the mode that counts is the one the journey passes in.
    bool isFirst = false;
    engine::Ref<engine::EventTrigger> tapToStartEventTrigger;

    // Loads the current level's scene; nothing after the first tap.
    void TapToStart();
    // In first-entry mode adds 1 to "CurrentLevel"; then shows the tap area.
    void OpenTapToStartPanel(bool isFirst);

protected:
    void OnStart() override;

private:
    bool isLoading_ = false;
    engine::Subscription tap_;
};

}  // namespace Adventure::UI
