/*
 * Builds a standing one-line warning on a canvas of its own: a coloured band with a text inside
 * it, under a root object that is kept when scenes change.
 */
#include "game/ui/SavingOffNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {

namespace {
// Above the HUD and every modal screen.
constexpr int kSortingOrder = 1000;
}  // namespace

void ShowSavingOffNotice(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("SavingOffNotice");
    root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    // Anchor and pivot are both the bottom centre, so the band's lower edge lies 48 units above
    // the canvas's foot and its upper edge at 48 + 96 = 144.
    engine::Image& band = UiLayout::AddImage(root.transform(), "Band",
                                             {.anchor = {0.5f, 0.0f},
                                              .pivot = {0.5f, 0.0f},
                                              .position = {0.0f, 48.0f},
                                              .size = {1080.0f, 96.0f}},
                                             UiLayout::Colors::kPetrolRed);
    band.raycastTarget = false;  // the notice never takes a touch meant for the game
    UiLayout::AddText(band.sceneObject().transform(), "Text", {.size = {1040.0f, 96.0f}},
                      kSavingOffText, 40.0f);
    world.KeepAcrossScenes(root);
}

}  // namespace Main::Scripts
