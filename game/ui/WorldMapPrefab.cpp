/*
 * Builds the HUD's map button, the map screen and the controller that links them. The controller
 * is made first, because AddMapScreen stores the screen's four buttons in it. AddRegions then
 * fills two lists of the map in step, covers and names, where one index stands for one region.
 * This code only creates and connects objects; it subscribes to no clicks.
 */
#include "game/ui/WorldMapPrefab.h"

#include <array>
#include <string>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/levels/WorldMap.h"
#include "game/levels/WorldMapUIController.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {
namespace {

using namespace UiLayout;
using GamePlay::WorldMap::WorldMap;
using GamePlay::WorldMap::WorldMapUIController;

// One entry of the region table: the label and the background colour. Its index plus one is the
// number shown on the card and used in the object's name.
struct Region {
    const char* name;
    glm::vec4 colour;
};

// One region per level, from the first tutorial on; levels past the last find every region
// open.
constexpr std::array<Region, 10> kRegions{{
    {"Sunny Meadow", {0.62f, 0.85f, 0.4f, 1.0f}},
    {"Clover Valley", {0.5f, 0.78f, 0.44f, 1.0f}},
    {"Apple Hill", {0.66f, 0.8f, 0.36f, 1.0f}},
    {"Green Acres", {0.58f, 0.83f, 0.36f, 1.0f}},
    {"Riverside", {0.42f, 0.72f, 0.7f, 1.0f}},
    {"Hilltop", {0.74f, 0.78f, 0.42f, 1.0f}},
    {"The Orchard", {0.45f, 0.74f, 0.36f, 1.0f}},
    {"Red Canyon", {0.86f, 0.6f, 0.4f, 1.0f}},
    {"Golden Plains", {0.92f, 0.8f, 0.4f, 1.0f}},
    {"Cloud Peak", {0.78f, 0.82f, 0.9f, 1.0f}},
}};
// Fully opaque, so the filled part of a cover lets nothing behind it show through.
constexpr glm::vec4 kCover{0.36f, 0.38f, 0.44f, 1.0f};
// Regions of this size leave 40 units between the columns (centres 420 apart, width 380) and 30
// between the rows (260 apart, height 230). Changing it means checking the spacing in AddRegions
// too.
constexpr glm::vec2 kRegionSize{380.0f, 230.0f};
constexpr glm::vec2 kCardSize{960.0f, 1900.0f};

// Appends to the map's lists without clearing them, so it must run once per map. The order of the
// table decides the order of both lists.
void AddRegions(engine::Transform& card, WorldMap& map) {
    for (size_t i = 0; i < kRegions.size(); ++i) {
        // Two columns, the journey winding up the card from the bottom.
        const float row = static_cast<float>(i / 2);
        // Even rows run left to right and odd rows right to left: regions 1 and 2 go left, right;
        // 3 and 4 right, left; 5 starts on the left again. Each step is thus sideways or straight
        // up, never diagonal.
        const bool right = (i / 2) % 2 == 0 ? i % 2 == 1 : i % 2 == 0;
        // Measured from the card's centre: row 0 lies at -500 and row 4 at -500 + 4 * 260 = 540.
        const glm::vec2 at{right ? 210.0f : -210.0f, -500.0f + row * 260.0f};
        engine::Image& region = AddImage(card, std::string("Region") + std::to_string(i + 1),
                                         {.position = at, .size = kRegionSize}, kRegions[i].colour);
        region.raycastTarget = false;
        AddText(region.transform(), "Name", {.size = kRegionSize - glm::vec2(20.0f)},
                std::to_string(i + 1) + ". " + kRegions[i].name, 46.0f, Colors::kInk);
        engine::Image& cover = AddImage(region.transform(), "Cover", {.size = kRegionSize}, kCover);
        cover.raycastTarget = false;
        // The filled type lets the cover be drawn in part, by its fill amount along the vertical.
        // It starts at 1, so every region is covered until that amount is lowered.
        cover.type = engine::Image::Type::Filled;
        cover.fillMethod = engine::Image::FillMethod::Vertical;
        cover.SetFillAmount(1.0f);
        // Cover and name must be added together: skipping one of them would shift the indexes of
        // all later regions.
        map.overlayArray.emplace_back(cover);
        map.stateNames.emplace_back(kRegions[i].name);
    }
}

// Fills the controller's button fields on the way and returns the map, which the caller still has
// to hand to the controller.
WorldMap& AddMapScreen(engine::Transform& hud, WorldMapUIController& controller) {
    engine::UiRect& screen = AddStretched(hud, "WorldMap");
    screen.sceneObject().AddComponent<engine::Image>().color = Colors::kDim;
    engine::Image& card = AddImage(screen.transform(), "Card", {.size = kCardSize}, Colors::kCard);
    AddText(card.transform(), "Title",
            {.anchor = {0.5f, 1.0f},
             .pivot = {0.5f, 1.0f},
             .position = {0.0f, -50.0f},
             .size = {700.0f, 120.0f}},
            "WORLD MAP", 84.0f, Colors::kInk);
    engine::Text& where = AddText(card.transform(), "StateText",
                                  {.anchor = {0.5f, 1.0f},
                                   .pivot = {0.5f, 1.0f},
                                   .position = {0.0f, -170.0f},
                                   .size = {860.0f, 90.0f}},
                                  "You are in ", 54.0f, Colors::kMutedInk);
    // The map component sits on the screen object itself, so it goes inactive together with the
    // screen at the end.
    auto& map = screen.sceneObject().AddComponent<WorldMap>();
    map.stateText = where;
    AddRegions(card.transform(), map);
    controller.worldMapCloseButton = AddButton(card.transform(), "CloseButton",
                                               {.anchor = {1.0f, 1.0f},
                                                .pivot = {1.0f, 1.0f},
                                                .position = {-30.0f, -30.0f},
                                                .size = {120.0f, 120.0f}},
                                               Colors::kPetrolRed, "X", 64.0f);
    controller.worldMapSubCloseButton = AddButton(card.transform(), "SubCloseButton",
                                                  {.anchor = {0.5f, 0.0f},
                                                   .pivot = {0.5f, 0.0f},
                                                   .position = {0.0f, 50.0f},
                                                   .size = {480.0f, 150.0f}},
                                                  Colors::kMoneyGreen, "CLOSE", 68.0f);
    // The two buttons differ only in the tuple's values; its last element is the address of the
    // controller field to fill. They span 20 to 460 units either side of the centre, inside the
    // card's half width of 480, and their lower edge at 215 clears the close button's top at 50 +
    // 150 = 200.
    for (const auto& [name, caption, x, button] :
         {std::tuple{"LevelSelectButton", "LEVELS", -240.0f, &controller.levelSelectButton},
          std::tuple{"AdventureButton", "JOURNEY", 240.0f, &controller.adventureButton}}) {
        *button = AddButton(card.transform(), name,
                            {.anchor = {0.5f, 0.0f},
                             .pivot = {0.5f, 0.0f},
                             .position = {x, 215.0f},
                             .size = {440.0f, 120.0f}},
                            Colors::kRewardOrange, caption, 60.0f);
    }
    // Switched off last, once everything is built and linked, so the map starts closed.
    screen.sceneObject().SetActive(false);
    return map;
}

}  // namespace

void BuildWorldMap(engine::Transform& hud, Tavo::Corrin::UI::InGame::InGameUI& inGameUI) {
    // The controller gets an object beside the screen, not inside it, so it stays active while the
    // screen is switched off.
    engine::UiRect& holder = AddRect(hud, "WorldMapUI", {.size = {1.0f, 1.0f}});
    auto& controller = holder.sceneObject().AddComponent<WorldMapUIController>();
    // Below the money readout, on the left.
    engine::Button& open = AddButton(hud, "WorldMapButton",
                                     {.anchor = {0.0f, 1.0f},
                                      .pivot = {0.0f, 1.0f},
                                      .position = {40.0f, -230.0f},
                                      .size = {200.0f, 100.0f}},
                                     Colors::kBadge, "MAP", 56.0f);
    controller.worldMapOpenButton = open;
    controller.worldMap = AddMapScreen(hud, controller);
    // The in-game UI receives the open button's object, not the screen or the controller's holder.
    inGameUI.worldMapUI = &open.sceneObject();
}

}  // namespace Main::Scripts
