#include "game/rewards/PowerUpTimerBadges.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/rewards/HoverTimerController.h"
#include "game/rewards/MagnetTimerController.h"
#include "game/ui/UiLayout.h"

namespace Reward::Skill {
namespace {

using namespace Main::Scripts::UiLayout;

constexpr glm::vec2 kBadgeSize{200.0f, 200.0f};
// Side by side under the map button (its bottom 330 from the top), above the bonus offer.
constexpr float kTop = -460.0f;
constexpr glm::vec4 kHoverCyan{0.2f, 0.8f, 0.9f, 1.0f};
constexpr glm::vec4 kMagnetRed{0.92f, 0.3f, 0.36f, 1.0f};

// The controller's object stays active (hiding it would stop its countdown): the badge is a
// child, the pivot that shows and hides.
template <class Controller>
void AddBadge(engine::Transform& hud, const char* name, float x, glm::vec4 color,
              const char* caption) {
    engine::UiRect& holder =
        AddRect(hud, name, {.anchor = {0.0f, 1.0f}, .position = {x, kTop}, .size = kBadgeSize});
    auto& controller = holder.sceneObject().AddComponent<Controller>();
    engine::Image& back =
        AddImage(holder.transform(), "Pivot", {.size = kBadgeSize}, Colors::kBadge, "circle");
    back.raycastTarget = false;
    engine::Image& fill = AddImage(back.transform(), "Fill", {.size = kBadgeSize}, color, "circle");
    fill.raycastTarget = false;
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Radial360;
    fill.fillOrigin = 2;
    engine::Image& face =
        AddImage(back.transform(), "Face", {.size = kBadgeSize * 0.72f}, Colors::kInk, "circle");
    face.raycastTarget = false;
    controller._timerText = AddText(
        face.transform(), "Text", {.position = {0.0f, 8.0f}, .size = {140.0f, 80.0f}}, "60", 64.0f);
    AddText(face.transform(), "Caption", {.position = {0.0f, -42.0f}, .size = {140.0f, 40.0f}},
            caption, 26.0f, color);
    controller._pivot = back.transform();
    controller._image = fill;
}

}  // namespace

void BuildPowerUpTimerBadges(engine::Transform& hud) {
    AddBadge<HoverTimerController>(hud, "HoverTimer", 150.0f, kHoverCyan, "HOVER");
    AddBadge<MagnetTimerController>(hud, "MagnetTimer", 380.0f, kMagnetRed, "MAGNET");
}

}  // namespace Reward::Skill
