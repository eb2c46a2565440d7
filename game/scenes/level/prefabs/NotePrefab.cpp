#include "game/scenes/level/prefabs/NotePrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/Particles.h"
#include "engine/physics/BoxCollider.h"
#include "game/money/Money.h"
#include "game/scenes/level/Models.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

// A little larger than the note, so walking over a row of notes picks up each one.
constexpr glm::vec3 kTriggerSize{0.3f, 0.4f, 0.3f};

void BuildNote(engine::SceneObject& root) {
    auto& money = root.AddComponent<Money>();
    engine::SceneObject& fieldLook = Models::AddFieldNote(root);
    engine::SceneObject& stackLook = Models::AddStackNote(root);
    stackLook.SetActive(false);
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter({0.0f, kTriggerSize.y * 0.5f, 0.0f});
    trigger.SetSize(kTriggerSize);
    money.trigger = &trigger;
    money.SpawnMoneyModel = &fieldLook;
    money.StackMoneyModel = &stackLook;
}

void BuildSparkle(engine::SceneObject& root) {
    auto& sparkle = root.AddComponent<engine::Particles>();
    sparkle.count = 8;
    sparkle.duration = 0.6f;
    sparkle.lifetime = 0.5f;
    sparkle.speed = 2.2f;
    sparkle.size = 0.1f;
    // The pool turns a sparkle -90 degrees about x, which points its forward up.
    sparkle.direction = {0.0f, 0.0f, 1.0f};
    sparkle.palette = {Models::Palette::kNoteGreen, Models::Palette::kNotePaleGreen};
}

}  // namespace

engine::Prefab NotePrefab() {
    return {"Money", BuildNote};
}

engine::Prefab NoteSparklePrefab() {
    return {"MoneyParticle", BuildSparkle};
}

}  // namespace Main::Scripts::LevelPrefabs
