/*
 * Switches between the HUD and the world map, keeping the two from being open together. Button
 * handlers live from OnEnable to OnDisable, and both ways of opening the map go through
 * OpenWorldMap. At a level's end this class only opens the map; the map's own routine then wins
 * the level and calls back CloseWorldMap.
 */
#include "game/levels/WorldMapUIController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/scene/GameManager.h"
#include "game/levels/UIManager.h"
#include "game/levels/WorldMap.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts::GamePlay::WorldMap {
namespace {

constexpr float kBeforeMap = 2.0f;

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) {
        b->sceneObject().SetActive(shown);
    }
}

}  // namespace

void WorldMapUIController::OnEnable() {
    // Without a UI manager the HUD reference is not refreshed here, and opening or closing skips
    // the HUD if it is empty.
    if (const auto* ui = Tavo::Corrin::UI::UIManager::Instance()) {
        _inGameUI = ui->InGameUI;
    }
    // The handlers hold a checked reference instead of the bare pointer, so a click after this
    // object is gone does nothing.
    const engine::Ref<WorldMapUIController> self(*this);
    const auto open = [self] {
        if (self) {
            self->OpenWorldMap();
        }
    };
    const auto close = [self] {
        if (self) {
            self->CloseWorldMap();
        }
    };
    if (engine::Button* button = worldMapOpenButton.get()) {
        open_ = button->onClick.Subscribe(open);
    }
    if (engine::Button* button = worldMapCloseButton.get()) {
        close_ = button->onClick.Subscribe(close);
    }
    // Both close buttons share one handler but keep separate subscriptions, so each can be dropped
    // on its own.
    if (engine::Button* button = worldMapSubCloseButton.get()) {
        subClose_ = button->onClick.Subscribe(close);
    }
    if (engine::Button* button = levelSelectButton.get()) {
        levelSelect_ = button->onClick.Subscribe([] {
            if (auto* flow = Tavo::Corrin::SceneManagement::GameManager::Instance()) {
                flow->LoadLevelSelectScene(false);
            }
        });
    }
    if (engine::Button* button = adventureButton.get()) {
        adventure_ = button->onClick.Subscribe([] {
            if (auto* flow = Tavo::Corrin::SceneManagement::GameManager::Instance()) {
                flow->LoadAdventureUIScene();
            }
        });
    }
}

void WorldMapUIController::OnDisable() {
    // Dropping the handles here matches the subscribing in OnEnable; otherwise enabling again
    // could leave one click with two handlers.
    open_ = {};
    close_ = {};
    subClose_ = {};
    levelSelect_ = {};
    adventure_ = {};
}

void WorldMapUIController::OpenWorldMap() {
    ParametricAnalyticsManager::ClickedMap();
    Show(worldMapOpenButton, false);
    if (auto* hud = _inGameUI.get()) {
        hud->CloseAllUI();
    }
    if (WorldMap* map = worldMap.get()) {
        map->sceneObject().SetActive(true);
    }
}

// Undoes OpenWorldMap step by step. It is also called by the map when a level ends, so that case
// is reported as a closed map too.
void WorldMapUIController::CloseWorldMap() {
    ParametricAnalyticsManager::ClosedMap();
    Show(worldMapOpenButton, true);
    if (auto* hud = _inGameUI.get()) {
        hud->OpenAllUI();
    }
    if (WorldMap* map = worldMap.get()) {
        map->sceneObject().SetActive(false);
    }
}

void WorldMapUIController::StartNextLevelWorldMapAction() {
    StartRoutine(NextLevelAction());
}

// From the call to the win takes about 6 seconds: 2 here, then 1 before the uncovering and 3 after
// it in the map's routine.
engine::Routine WorldMapUIController::NextLevelAction() {
    co_await engine::WaitSeconds(kBeforeMap);
    OpenWorldMap();
    // The map has to be active before its routine starts, hence OpenWorldMap first. The reference
    // must be set, as that routine is what wins the level.
    if (WorldMap* map = worldMap.get()) {
        map->WorldMapNextLevel();
    }
}

}  // namespace Main::Scripts::GamePlay::WorldMap
