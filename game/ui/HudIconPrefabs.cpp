/*
 * Describes the money and petrol icons as prefabs that differ in name, size and colour; Icon()
 * pairs the name with a function that adds the rectangle and the picture to a given root.
 */
#include "game/ui/HudIconPrefabs.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {
namespace {

// A rounded picture that never takes the pointer: icons fly over buttons.
engine::Prefab Icon(const char* name, glm::vec2 size, glm::vec4 color) {
    // Size and colour are captured by value, since the function can run after Icon() has returned.
    return {name, [size, color](engine::SceneObject& root) {
                root.AddComponent<engine::UiRect>().SetSizeDelta(size);
                auto& picture = root.AddComponent<engine::Image>();
                picture.color = color;
                picture.sprite = "rounded";
                picture.raycastTarget = false;
            }};
}

}  // namespace

engine::Prefab MoneyIconPrefab() {
    return Icon("MoneyIcon", {76.0f, 46.0f}, UiLayout::Colors::kMoneyGreen);
}

engine::Prefab PetrolIconPrefab() {
    return Icon("PetrolIcon", {52.0f, 68.0f}, UiLayout::Colors::kPetrolRed);
}

}  // namespace Main::Scripts
