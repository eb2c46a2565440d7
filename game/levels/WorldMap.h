#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Main::Scripts::GamePlay::WorldMap {

// The world as a picture with one region per level under a cover: the regions of the levels
// reached are uncovered, the next one uncovers when a level is won, and a label names the
// region being played. Rebuilt from the stored level each time a level starts.
class WorldMap : public Tavo::Corrin::Singleton<WorldMap> {
public:
    // Scene values: cover i lies over the region of level i + 1 (fill 1 covered, 0 open).
    std::vector<engine::Ref<engine::Image>> overlayArray;
    std::vector<std::string> stateNames;
    // Its scene text is a prefix; the region's name is appended.
    engine::Ref<engine::Text> stateText;
    float _fillDuration = 2.0f;

    void Initialize();
    void SetStateText(int value);
    // Uncovers the region of the next level.
    void FillNextArea();
    // Uncovers the next region, then wins the level and closes the map.
    void WorldMapNextLevel();

protected:
    void OnCreate() override { Initialize(); }

private:
    engine::Routine OnLevelEndAction();
    std::string prefix_;
};

}  // namespace Main::Scripts::GamePlay::WorldMap
