#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class Transform;
class UiRect;
}  // namespace engine

// Small helpers that the screen builders share: each adds one named child with a rectangle
// under `parent` (a transform that has a rectangle itself) and returns what it made. Lengths
// are canvas units of the 1125 x 2436 reference screen.
namespace Main::Scripts::UiLayout {

// The HUD's colours.
namespace Colors {
inline constexpr glm::vec4 kInk{0.14f, 0.16f, 0.22f, 1.0f};
inline constexpr glm::vec4 kMutedInk{0.45f, 0.48f, 0.56f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kCard{1.0f, 0.98f, 0.94f, 1.0f};
inline constexpr glm::vec4 kBadge{0.08f, 0.1f, 0.16f, 0.55f};
inline constexpr glm::vec4 kDim{0.03f, 0.04f, 0.08f, 0.62f};
inline constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr glm::vec4 kMoneyGreen{0.24f, 0.72f, 0.33f, 1.0f};
inline constexpr glm::vec4 kPetrolRed{0.9f, 0.26f, 0.2f, 1.0f};
inline constexpr glm::vec4 kRewardOrange{1.0f, 0.6f, 0.12f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
}  // namespace Colors

// Where a rectangle sits in its parent: a point of the parent (anchor, 0..1 from the lower
// left), the point of the rectangle placed there (pivot), the offset from the anchor and the
// size.
struct Placement {
    glm::vec2 anchor{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

engine::UiRect& AddRect(engine::Transform& parent, std::string name, const Placement& placement);
// A rectangle covering its whole parent.
engine::UiRect& AddStretched(engine::Transform& parent, std::string name);
// A plain ("" sprite), "rounded" or "circle" picture.
engine::Image& AddImage(engine::Transform& parent, std::string name, const Placement& placement,
                        glm::vec4 color, std::string sprite = "rounded");
engine::Text& AddText(engine::Transform& parent, std::string name, const Placement& placement,
                      std::string text, float fontSize, glm::vec4 color = Colors::kWhite,
                      engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
// A rounded button tinting its own picture, with a centred white caption unless `caption` is
// empty.
engine::Button& AddButton(engine::Transform& parent, std::string name, const Placement& placement,
                          glm::vec4 color, std::string caption, float fontSize);
// "VideoBadge" in the top right corner of a button: pressing it costs one rewarded video.
void AddVideoBadge(engine::Transform& button);

}  // namespace Main::Scripts::UiLayout
