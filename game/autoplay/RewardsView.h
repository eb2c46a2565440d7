#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts::Autoplay {

struct LevelView;

// Where a widget of a screen canvas is on the screen, in pixels; none when it is not on one.
[[nodiscard]] std::optional<glm::vec2> ScreenPointOf(const engine::Transform& widget);

// The gift boxes that can be touched now.
void LookAtGiftBoxes(engine::World& world, LevelView& view);
// The reward screen when it is open: what can be tapped on it now.
void LookAtRewardScreen(const Tavo::Corrin::UI::InGame::InGameUI& hud, LevelView& view);

}  // namespace Main::Scripts::Autoplay
