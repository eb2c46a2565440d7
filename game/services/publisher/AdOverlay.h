#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace PexlyGames::Advertisements {

// In the window, the full-screen ad of the simulated network is drawn over the game: a dim
// screen naming the ad, the seconds it has left and a close button. Closing a rewarded video
// before its end skips it. Lives on an object that survives scene loads.
class AdOverlay : public engine::Component {
public:
    engine::Ref<engine::SceneObject> screen;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> closeButton;

    // Builds the overlay (hidden) on a new object kept across scenes.
    static AdOverlay& Build(engine::World& world);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Subscription closeClicked_;
};

}  // namespace PexlyGames::Advertisements
