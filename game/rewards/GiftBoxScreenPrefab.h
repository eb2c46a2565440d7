#pragma once

namespace engine {
class Transform;
}

namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI {

class GiftBoxUIController;

// The gift box reward screen under the HUD: three hidden panels (the chest game with six
// chests, the spinner with its six-slot wheel, the world game with its preview), each with a
// claim button that asks for a video and a decline button, both hidden until the game shows
// them. Call it while the HUD's build is open.
GiftBoxUIController& BuildGiftBoxScreen(engine::Transform& hud);

}  // namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI
