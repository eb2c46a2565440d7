#include "game/player/PlayerModelController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/utils/Helper.h"

namespace Main::Scripts {
namespace {

constexpr int32_t kNoSkin = -1;

}  // namespace

int32_t PlayerModelController::ActiveSkinIndex() {
    return engine::Prefs::GetInt(kActiveSkinIndexKey, kNoSkin);
}

void PlayerModelController::SetActiveSkinIndex(int32_t value) {
    engine::Prefs::SetInt(kActiveSkinIndexKey, value);
}

int32_t PlayerModelController::PreviousActiveSkinIndex() {
    return engine::Prefs::GetInt(kPreviousActiveSkinIndexKey, 0);
}

void PlayerModelController::SetPreviousActiveSkinIndex(int32_t value) {
    engine::Prefs::SetInt(kPreviousActiveSkinIndexKey, value);
}

void PlayerModelController::OnEnable() {
    CheckSkin();
}

bool PlayerModelController::AnySkinLeft() const {
    return ActiveSkinIndex() < static_cast<int32_t>(skins.size()) - 1;
}

void PlayerModelController::SetNewSkin() {
    if (!AnySkinLeft()) {
        return;
    }
    const int32_t active = ActiveSkinIndex();
    const int32_t last = static_cast<int32_t>(skins.size()) - 1;
    SetActiveSkinIndex(active < 0 ? 0 : std::clamp(active + 1, 0, last));
    CheckSkin();
}

void PlayerModelController::CheckSkin() {
    const int32_t active = ActiveSkinIndex();
    if (active < 0) {
        return;
    }
    const auto count = static_cast<int32_t>(skins.size());
    // Stored indexes can outlive a scene with fewer skins: show nothing rather than read
    // past the list.
    if (active >= count) {
        Tavo::Corrin::Helper::LogWarning("Stored skin", active, "not among the skins of",
                                         sceneObject());
        return;
    }
    // A previous skin this scene lacks is not shown, so there is nothing to hide; skipping
    // the rest too would leave every later skin unshown for good.
    if (engine::SceneObject* old = SkinAt(PreviousActiveSkinIndex())) {
        old->SetActive(false);
    }
    if (engine::SceneObject* skin = SkinAt(active)) {
        skin->SetActive(true);
    }
    SetPreviousActiveSkinIndex(active);
}

engine::SceneObject* PlayerModelController::SkinAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(skins.size())) {
        return nullptr;
    }
    return skins[static_cast<size_t>(index)].get();
}

}  // namespace Main::Scripts
