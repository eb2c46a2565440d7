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

// In the window, the ads of the simulated network are drawn over the game: a full-screen ad
// as a dim screen naming the ad, the seconds it has left and a close button (closing a
// rewarded video before its end skips it), the banner as a strip along the bottom edge, on
// the ad manager's backdrop. Lives on an object that survives scene loads.
class AdOverlay : public engine::Component {
public:
    engine::Ref<engine::SceneObject> screen;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> banner;

    // Builds the overlay (hidden) on a new object kept across scenes.
    static AdOverlay& Build(engine::World& world);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Subscription closeClicked_;
};

}  // namespace PexlyGames::Advertisements
