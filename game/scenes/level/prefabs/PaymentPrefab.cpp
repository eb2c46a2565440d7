#include "game/scenes/level/prefabs/PaymentPrefab.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "game/money/GroundID.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

using UnlockSystem::Unlockable;
using UnlockTrigger = GamePlay::InteractionTriggers::UnlockTrigger;

constexpr glm::vec2 kPadSize{1.6f, 1.6f};
constexpr float kTriggerHeight = 1.0f;
// One row of the display per requirement, the first on top.
constexpr float kRowHeight = 0.75f;
constexpr float kLabelAboveBar = 0.35f;
constexpr glm::vec3 kIconBesideLabel{-1.0f, 0.3f, 0.0f};
constexpr glm::vec4 kHighlight{1.0f, 0.86f, 0.2f, 0.55f};

Unlockable::Requirements ToRequirement(const LevelData::Requirement& requirement) {
    Unlockable::Requirements converted;
    converted.requirementType = static_cast<Unlockable::RequirementType>(requirement.type);
    converted.requiredAmount = requirement.amount;
    return converted;
}

float RowHeight(size_t i) {
    return -static_cast<float>(i) * kRowHeight;
}

// Bar and label of requirement i, straight under the display: the unlock shrinks away the
// parent of the first label. A petrol label below the first row keeps a can beside it, so
// that "0/3" says what it counts while the money is still being paid.
void AddRow(engine::SceneObject& display, Unlockable& unlockable, size_t i) {
    const float height = RowHeight(i);
    const std::string number = std::to_string(i);
    auto& bar =
        Child(display, "Bar" + number, {0.0f, height, 0.0f}).AddComponent<engine::WorldBar>();
    auto& label = Child(display, "Label" + number, {0.0f, height + kLabelAboveBar, 0.0f})
                      .AddComponent<engine::WorldLabel>("", 0.45f);
    label.outlineColor = {0.0f, 0.0f, 0.0f, 0.6f};
    if (i > 0 &&
        unlockable.requirements[i].requirementType == Unlockable::RequirementType::Petrol) {
        Models::AddPetrolCan(Child(label.sceneObject(), "PetrolIcon",
                                   kIconBesideLabel - glm::vec3(0.0f, kLabelAboveBar, 0.0f)));
    }
    unlockable.fillBars.emplace_back(bar);
    unlockable.remainingTexts.emplace_back(label);
}

// The icons beside the first label that say what is being paid now: a note for money, a can
// for petrol.
void AddRequirementIcons(engine::SceneObject& display, Unlockable& unlockable) {
    engine::SceneObject& money = Child(display, "MoneyReqCanvas", kIconBesideLabel);
    Models::AddFieldNote(money);
    engine::SceneObject& petrol = Child(display, "FieldReqCanvas", kIconBesideLabel);
    Models::AddPetrolCan(petrol);
    petrol.SetActive(false);
    unlockable.moneyReqCanvas = &money;
    unlockable.fieldReqCanvas = &petrol;
}

UnlockTrigger& AddUnlockPoint(engine::SceneObject& payment, Unlockable& unlockable,
                              glm::vec3 position, GroundID& ground) {
    engine::SceneObject& point = Child(payment, "UnlockPoint", position);
    Models::AddUnlockPad(point, kPadSize);
    // Lights up the pad where a place asks for more than one thing.
    engine::SceneObject& highlight = Child(point, "FieldTrigger", {0.0f, 0.03f, 0.0f});
    auto& glow = highlight.AddComponent<engine::MeshRenderer>(engine::Primitive::Plane, kHighlight);
    glow.meshScale = {kPadSize.x + 0.3f, 1.0f, kPadSize.y + 0.3f};
    highlight.SetActive(false);
    unlockable.fieldTrigger = &highlight;

    auto& area = point.AddComponent<engine::BoxCollider>();
    area.SetIsTrigger(true);
    area.SetCenter({0.0f, kTriggerHeight * 0.5f, 0.0f});
    area.SetSize({kPadSize.x, kTriggerHeight, kPadSize.y});
    unlockable.boxCollider = &area;

    auto& trigger = point.AddComponent<UnlockTrigger>();
    trigger.unlockable = &unlockable;
    trigger.groundID = &ground;
    return trigger;
}

}  // namespace

PaymentParts BuildPayment(engine::SceneObject& owner,
                          const std::vector<LevelData::Requirement>& requirements,
                          glm::vec3 pointPosition, glm::vec3 displayPosition, GroundID& ground) {
    engine::SceneObject& payment = Child(owner, "Payment");
    PaymentParts parts;
    parts.unlockable = &payment.AddComponent<Unlockable>();
    for (const LevelData::Requirement& requirement : requirements) {
        parts.unlockable->requirements.push_back(ToRequirement(requirement));
    }
    if (requirements.empty()) {
        return parts;
    }
    parts.display = &Child(payment, "Display", displayPosition);
    for (size_t i = 0; i < requirements.size(); ++i) {
        AddRow(*parts.display, *parts.unlockable, i);
    }
    AddRequirementIcons(*parts.display, *parts.unlockable);
    parts.trigger = &AddUnlockPoint(payment, *parts.unlockable, pointPosition, ground);
    return parts;
}

}  // namespace Main::Scripts::LevelPrefabs
