#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class Button;
}

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts::GamePlay::WorldMap {

class WorldMap;

// Opens and closes the world map from the HUD's map button and the map's close buttons, and
// plays the map's part of a level's end: the map opens, the next region uncovers, the level
// is won.
class WorldMapUIController : public Tavo::Corrin::Singleton<WorldMapUIController> {
public:
    // Scene values.
    engine::Ref<engine::Button> worldMapOpenButton;
    engine::Ref<engine::Button> worldMapCloseButton;
    engine::Ref<engine::Button> worldMapSubCloseButton;
    engine::Ref<WorldMap> worldMap;
    // On the map: the level list and the adventure screen.
    engine::Ref<engine::Button> levelSelectButton;
    engine::Ref<engine::Button> adventureButton;

    void OpenWorldMap();
    void CloseWorldMap();
    void StartNextLevelWorldMapAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine NextLevelAction();

    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Subscription open_;
    engine::Subscription close_;
    engine::Subscription subClose_;
    engine::Subscription levelSelect_;
    engine::Subscription adventure_;
};

}  // namespace Main::Scripts::GamePlay::WorldMap
