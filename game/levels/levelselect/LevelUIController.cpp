/*
 * Builds the level buttons once at start and loads the level of the one pressed. Each clone is
 * placed in the grid and then set up with its number, this controller and a stage worked out from
 * the stored reached level. Its press comes back through OnLevelUIClicked with that same number.
 */
#include "game/levels/levelselect/LevelUIController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/scene/GameSettings.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/levelselect/LevelUI.h"

namespace Tavo::Corrin::UI::LevelScene {
namespace {

// With level 4 reached, 3 is Success, 4 is CurrentLevel and 5 is Locked. unlockAll makes even the
// reached level Success.
LevelUIStage StageOf(int32_t levelID, int32_t reached, bool unlockAll) {
    if (unlockAll || levelID < reached) {
        return LevelUIStage::Success;
    }
    return levelID == reached ? LevelUIStage::CurrentLevel : LevelUIStage::Locked;
}

}  // namespace

void LevelUIController::OnStart() {
    engine::Transform* parent = content.get();
    const auto lists = GameSettings::SelectedSceneLoadSettings();
    if (!parent || !template_ || !lists) {
        Helper::LogWarning("The level list has no content, button or scene lists");
        return;
    }
    const auto count = static_cast<int32_t>(2 * lists->gameSceneList.size());
    const int32_t reached = Main::Scripts::PlayerPrefKeys::ReachedLevel();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t levelID = i + 1;
        engine::SceneObject& clone = sceneObject().world().Instantiate(template_, parent);
        clone.SetActive(true);
        PlaceInGrid(clone.transform(), i);
        if (auto* button = clone.GetComponent<LevelUI>()) {
            button->Setup(levelID, *this, StageOf(levelID, reached, UnlockAll));
        }
    }
}

void LevelUIController::PlaceInGrid(engine::Transform& button, int32_t index) const {
    auto* rect = button.sceneObject().GetComponent<engine::UiRect>();
    if (!rect || columns <= 0) {
        return;
    }
    const int32_t row = index / columns;
    const int32_t column = index % columns;
    // Centres the columns on the parent's middle: 3 columns of 300 give left = -300, so index 4
    // (row 1, column 1) lands at (0, -300).
    const float left = -0.5f * static_cast<float>(columns - 1) * cellSize.x;
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition(
        {left + static_cast<float>(column) * cellSize.x, -static_cast<float>(row) * cellSize.y});
}

void LevelUIController::OnLevelUIClicked(int32_t buttonId) {
    if (isLoadingScene) {
        return;
    }
    auto* flow = SceneManagement::GameManager::Instance();
    // Leaving before the flag is set lets a later press try again.
    if (!flow) {
        Helper::LogWarning("No scene loader to load the level with");
        return;
    }
    flow->LoadLevelSceneByLevelNo(buttonId, false);
    isLoadingScene = true;
}

}  // namespace Tavo::Corrin::UI::LevelScene
