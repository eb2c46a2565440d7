/*
 * Describes the pooled "MoneyIcon" object: the callback gives an object a 76 by 46 rectangle and a
 * green rounded picture.
 */
#include "game/ui/MoneyIconPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {

engine::Prefab MoneyIconPrefab() {
    return {"MoneyIcon", [](engine::SceneObject& root) {
                root.AddComponent<engine::UiRect>().SetSizeDelta({76.0f, 46.0f});
                auto& note = root.AddComponent<engine::Image>();
                note.color = UiLayout::Colors::kMoneyGreen;
                note.sprite = "rounded";
                // The flying note must not catch presses meant for widgets beneath it.
                note.raycastTarget = false;
            }};
}

}  // namespace Main::Scripts
