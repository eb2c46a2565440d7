/*
 * Assembles the hidden toggle's canvas in code and keeps it across scene changes. The builder
 * makes the panel object, gives it its canvas and the component that asks the world to keep it,
 * then hangs a clear picture with its input parts below it.
 */
#include "game/services/CreativePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/services/CreativeToggle.h"
#include "game/ui/UiLayout.h"

namespace Tavo::Corrin::CreativeBuild {
namespace {

// Above the splash and loading screens too.
constexpr int kPanelSortingOrder = 200;
// Inside the margin above the HUD's readouts.
constexpr float kToggleSize = 80.0f;

}  // namespace

void CreativePanel::OnCreate() {
    sceneObject().world().KeepAcrossScenes(sceneObject());
}

void BuildCreativePanel(engine::World& world) {
    namespace Layout = Main::Scripts::UiLayout;
    engine::SceneObject& panel = world.CreateObject("CreativePanel");
    panel.AddComponent<engine::Canvas>().sortingOrder = kPanelSortingOrder;
    panel.AddComponent<CreativePanel>();
    engine::Image& spot = Layout::AddImage(
        panel.transform(), "CreativeToggle",
        {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {kToggleSize, kToggleSize}},
        Layout::Colors::kClear, "");
    // The trigger is added ahead of the toggle, which looks for it on this same object when it
    // starts and gets no presses without it.
    spot.sceneObject().AddComponent<engine::EventTrigger>();
    spot.sceneObject().AddComponent<CreativeToggle>();
}

}  // namespace Tavo::Corrin::CreativeBuild
