#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/player/IInteractable.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts::GamePlay::GiftBox {

class GiftBoxTimer;

// A gift box's contact area. It serves one visit: the first contact is reported, and once
// closed (by that contact or by the countdown running out) it never opens again.
class GiftBoxTrigger : public engine::Component, public Main::Scripts::IInteractable {
public:
    void OnInteractEnter() override;
    void OpenTriggers();
    // Switches the contact area off for good; the box may close from then on.
    void CloseTriggers();
    // The contact area was closed: only then does the box react to the reward screen.
    [[nodiscard]] bool Closable() const { return closable_; }
    [[nodiscard]] bool isTriggered() const { return _isTriggered; }

    // Raised on the first contact.
    engine::Event<> OnGiftBoxTriggered;
    // Scene values: the countdown, and the object holding the contact area (active only while
    // the box can be touched).
    engine::Ref<GiftBoxTimer> giftBoxTimer;
    engine::Ref<engine::SceneObject> triggers;

protected:
    void OnEnable() override;

private:
    bool _isTriggered = false;
    bool closable_ = false;
    engine::Subscription stopTimer_;
};

}  // namespace Main::Scripts::GamePlay::GiftBox
