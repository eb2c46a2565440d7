#include "game/scenes/level/prefabs/SuperHelperGlue.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/SceneObject.h"
#include "game/bank/Bank.h"
#include "game/helpers/SuperHelperSpawner.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

// How far in front of the field's edge it appears: clear of the field's notes.
constexpr float kEdgeGap = 0.9f;

const LevelData::Helper* FirstHelperOf(const LevelData& level, size_t ground) {
    for (const LevelData::Helper& helper : level.helpers) {
        if (helper.ground == ground) {
            return &helper;
        }
    }
    return nullptr;
}

// The bank the field's helpers deliver to; for a field without helpers the nearest one.
Bank* BankFor(const LevelData& level, size_t ground, const std::vector<engine::Ref<Bank>>& banks) {
    if (const LevelData::Helper* helper = FirstHelperOf(level, ground);
        helper && helper->bank < banks.size()) {
        return banks[helper->bank].get();
    }
    const glm::vec3 at = level.grounds[ground].position;
    Bank* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::Ref<Bank>& ref : banks) {
        Bank* bank = ref.get();
        if (!bank) {
            continue;
        }
        const float distance = glm::distance2(bank->transform().position(), at);
        if (!nearest || distance < nearestDistance) {
            nearest = bank;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A normal helper of the field (its own first helper, else one as a level gets by default)
// standing at the field's front edge, facing the field.
HelperSetup NormalHelperFor(const LevelData& level, size_t ground) {
    const LevelData::Ground& field = level.grounds[ground];
    HelperSetup setup;
    if (const LevelData::Helper* helper = FirstHelperOf(level, ground)) {
        setup.capacity = helper->capacity;
    }
    setup.position = field.position - glm::vec3(0.0f, 0.0f, field.size.y * 0.5f + kEdgeGap);
    return setup;
}

}  // namespace

void BuildSuperHelperSpawners(const LevelData& level,
                              const std::vector<engine::Ref<GroundID>>& grounds,
                              const std::vector<engine::Ref<Bank>>& banks) {
    for (size_t i = 0; i < level.grounds.size() && i < grounds.size(); ++i) {
        const GroundID* ground = grounds[i].get();
        UnlockableFieldController* field =
            ground ? ground->_unlockableFieldController.get() : nullptr;
        if (!field) {
            continue;  // an expansion area
        }
        auto& spawner = field->sceneObject().AddComponent<SuperHelperSpawner>();
        spawner.field = field;
        spawner.bank = BankFor(level, i, banks);
        spawner.normal = NormalHelperFor(level, i);
    }
}

}  // namespace Main::Scripts::LevelPrefabs
