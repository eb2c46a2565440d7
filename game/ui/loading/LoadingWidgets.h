#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Canvas;
class Image;
class Text;
class Transform;
class UiRect;
class World;
}  // namespace engine

namespace Main::Scripts {

class SplashLoadingScreen;

// The pieces the splash and loading screens are made of, built from the engine's UI.
namespace LoadingWidgets {

inline constexpr glm::vec4 kBackground{0.32f, 0.71f, 0.40f, 1.0f};
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.86f, 1.0f};

// A full-screen canvas over everything else, with a plain background.
engine::Canvas& AddScreen(engine::World& world, const std::string& name, int sortingOrder);
// A rectangle anchored at `anchor` of its parent (normalised), centred on `position`.
engine::UiRect& AddRect(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size);
engine::Image& AddImage(engine::UiRect& rect, const std::string& sprite, glm::vec4 color);
engine::Text& AddText(engine::UiRect& rect, const std::string& text, float fontSize,
                      glm::vec4 color);

// The product name and the cycling loading text, driven by a splash screen on `screen`,
// which the caller then sets up.
SplashLoadingScreen& AddLoadingTexts(engine::Transform& screen, glm::vec2 namePosition,
                                     glm::vec2 loadingPosition);
// The game icon with its sweep of light, wired into the splash screen.
void AddGameIcon(engine::Transform& screen, glm::vec2 position, float size,
                 SplashLoadingScreen& splash);
// A row of hopping dots.
void AddLoadingDots(engine::Transform& screen, glm::vec2 position, int count);
// Four squares folding around a corner.
void AddLoadingSquares(engine::Transform& screen, glm::vec2 position, float squareSize);

}  // namespace LoadingWidgets
}  // namespace Main::Scripts
