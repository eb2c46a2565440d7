#pragma once

namespace engine {
class Transform;
}

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

// The HUD's map button and the world map screen it opens: one region per level, covered
// until the level is reached, with the name of the region being played.
void BuildWorldMap(engine::Transform& hud, Tavo::Corrin::UI::InGame::InGameUI& inGameUI);

}  // namespace Main::Scripts
