/*
 * Shows progress by clearing the covers of a picture, with the stored current level as the index
 * into both covers and names. Initialize sets the state at once, while WorldMapNextLevel animates
 * one more cover, then completes the level and closes the map.
 */
#include "game/levels/WorldMap.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/UIManager.h"
#include "game/levels/WorldMapUIController.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts::GamePlay::WorldMap {
namespace {

constexpr float kBeforeUncover = 1.0f;
// The uncover and a moment of rest.
constexpr float kAfterUncover = 3.0f;

}  // namespace

void WorldMap::Initialize() {
    if (engine::Text* label = stateText.get()) {
        // Taken before SetStateText writes to the label; run again on the same label, this would
        // take the region's name into the prefix.
        prefix_ = label->text;
    }
    const int covers = static_cast<int>(overlayArray.size());
    // With 5 covers and a stored level of 2, covers 0 and 1 open and name 1 is shown. Level 0
    // opens none and passes -1, which SetStateText ignores, leaving the scene text.
    const int reached = std::clamp(PlayerPrefKeys::CurrentLevel(), 0, covers);
    for (int i = 0; i < reached; ++i) {
        if (engine::Image* cover = overlayArray[static_cast<size_t>(i)].get()) {
            cover->SetFillAmount(0.0f);
        }
    }
    SetStateText(reached - 1);
}

void WorldMap::SetStateText(int value) {
    engine::Text* label = stateText.get();
    if (!label || value < 0 || value >= static_cast<int>(stateNames.size())) {
        return;
    }
    label->text = prefix_ + stateNames[static_cast<size_t>(value)];
}

void WorldMap::FillNextArea() {
    if (overlayArray.empty()) {
        return;
    }
    const int last = static_cast<int>(overlayArray.size()) - 1;
    // The stored level is already the index of the next cover: level 2 opens cover 2. Past the
    // end, the last cover is used again.
    const int next = std::clamp(PlayerPrefKeys::CurrentLevel(), 0, last);
    engine::Image* cover = overlayArray[static_cast<size_t>(next)].get();
    if (!cover) {
        return;
    }
    engine::Ref<engine::Image> uncovered(*cover);
    engine::Tweens::Float(cover->fillAmount(), 0.0f, _fillDuration,
                          [uncovered](float fill) {
                              if (uncovered) {
                                  uncovered->SetFillAmount(fill);
                              }
                          })
        .SetEase(engine::Ease::Linear)
        .OnComplete([] {
            using namespace Tavo::Corrin::Haptic;
            HapticManager::Haptic(HapticType::Success);
        });
}

void WorldMap::WorldMapNextLevel() {
    StartRoutine(OnLevelEndAction());
}

engine::Routine WorldMap::OnLevelEndAction() {
    co_await engine::WaitSeconds(kBeforeUncover);
    FillNextArea();
    // The fill is not awaited, so this fixed wait must outlast _fillDuration; the default of 2
    // seconds leaves 1 to spare.
    co_await engine::WaitSeconds(kAfterUncover);
    if (auto* ui = Tavo::Corrin::UI::UIManager::Instance()) {
        ui->SuccessGame();
    }
    // Closing comes last because it deactivates the map and reopens the HUD that SuccessGame has
    // just closed.
    if (auto* controller = WorldMapUIController::Instance()) {
        controller->CloseWorldMap();
    }
}

}  // namespace Main::Scripts::GamePlay::WorldMap
