/*
 * Describes the floating text's template: a build function that puts a FeedbackText on the root
 * and links it to two child labels.
 */
#include "game/ui/effects/FeedbackTextPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/WorldLabel.h"
#include "game/ui/effects/FeedbackText.h"

namespace Main::Scripts {
namespace {

constexpr float kTextHeight = 0.7f;
constexpr glm::vec4 kMoneyColor{0.55f, 1.0f, 0.35f, 1.0f};
constexpr glm::vec4 kCapacityColor{1.0f, 0.78f, 0.25f, 1.0f};
constexpr glm::vec4 kOutline{0.08f, 0.2f, 0.05f, 1.0f};

// Labels are created inactive, so a copy shows nothing until FeedbackText switches on the one it
// plays.
engine::WorldLabel& HiddenLabel(engine::SceneObject& root, const std::string& name,
                                const std::string& text, glm::vec4 color) {
    engine::SceneObject& object = root.world().CreateObject(name, &root.transform());
    auto& label = object.AddComponent<engine::WorldLabel>(text, kTextHeight);
    label.color = color;
    label.outlineColor = kOutline;
    object.SetActive(false);
    return label;
}

}  // namespace

engine::Prefab FeedbackTextTemplate() {
    return {"FeedbackText", [](engine::SceneObject& root) {
                auto& feedback = root.AddComponent<FeedbackText>();
                // The money label starts empty because PlayMoneyText writes its wording; the
                // capacity label needs its final wording here, since PlayCapacityText only shows
                // it.
                feedback.innerMoneyText = HiddenLabel(root, "MoneyText", "", kMoneyColor);
                feedback.innerCapacityText =
                    HiddenLabel(root, "CapacityText", "CAPACITY UP", kCapacityColor);
            }};
}

}  // namespace Main::Scripts
