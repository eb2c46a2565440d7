#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Transform;
}

namespace Main::Scripts::GamePlay::GiftBox {

class GiftBoxAnimatorController;
class GiftBoxTimer;
class GiftBoxTrigger;

// The hop a gift box plays whenever it becomes active: a squash-and-stretch jump three units
// sideways towards the middle of the map, after which it can be touched and its countdown runs.
class GiftBoxAppearAnimation : public engine::Component {
public:
    void Appear();

    // Raised with the box when the hop has finished.
    engine::Event<engine::Transform&> OnJumped;

    // Scene values.
    engine::Ref<GiftBoxTrigger> giftBoxTrigger;
    engine::Ref<GiftBoxTimer> giftBoxTimer;
    engine::Ref<GiftBoxAnimatorController> giftBoxAnimatorController;
    float animationDuration = 0.6f;
    float jumpPower = 1.2f;

    static constexpr float XAxisValue = 3.0f;

protected:
    void OnEnable() override { Appear(); }

private:
    void Landed();
};

}  // namespace Main::Scripts::GamePlay::GiftBox
