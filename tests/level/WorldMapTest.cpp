/*
 * Drives the world map in a loaded level: which regions lie uncovered, what the label says, which
 * events are logged, and how a level's last expansion ends the level through the map. A region's
 * cover is an image whose fill runs from 1, covered, to 0, open. Tests that depend on a level
 * number save it before the load, and timed checks add up short runs from the moment of the
 * unlock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/WorldMap.h"
#include "game/levels/WorldMapUIController.h"
#include "game/money/GroundID.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/unlock/ExpandController.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::GamePlay::WorldMap::WorldMap;
using Main::Scripts::GamePlay::WorldMap::WorldMapUIController;

// Dereferenced without a check, so a level with the map must be loaded first; Map and MapShown
// rely on this too.
WorldMapUIController& Controller() {
    return *WorldMapUIController::Instance();
}

WorldMap& Map() {
    return *Controller().worldMap;
}

bool MapShown() {
    return Map().sceneObject().activeSelf();
}

int CountEvents(const std::string& name) {
    int count = 0;
    for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
        count += event.name == name ? 1 : 0;
    }
    return count;
}

// The map shows the regions of the levels reached, and names the one being played; levels
// past the last region find them all open.
TEST(WorldMapTest, TheRegionsOfTheLevelsReachedAreOpenAndTheLabelNamesTheCurrentOne) {
    // The first level, one in the middle and one beyond the last region.
    for (const int32_t level : {1, 4, 40}) {
        SCOPED_TRACE("level " + std::to_string(level));
        test::LevelRun run;
        PlayerPrefKeys::SetCurrentLevel(level);
        run.Load();
        Controller().OpenWorldMap();
        run.Frames(1);
        const WorldMap& map = Map();
        // Level 4 opens regions 0 to 3. Level 40 is held to the number of regions, which also
        // keeps the name index below in range.
        const size_t open = std::min<size_t>(static_cast<size_t>(level), map.overlayArray.size());
        for (size_t i = 0; i < map.overlayArray.size(); ++i) {
            EXPECT_EQ(map.overlayArray[i]->fillAmount(), i < open ? 0.0f : 1.0f) << "region " << i;
        }
        EXPECT_EQ(map.stateText->text, "You are in " + map.stateNames[open - 1]);
    }
}

TEST(WorldMapTest, OpeningAndClosingByHandLogsEachOnceAndChangesNoLevel) {
    test::LevelRun run;
    run.Load();
    // Cleared after the load, so that only events from the two taps are counted.
    ParametricAnalyticsManager::ClearRecordedEvents();
    run.TapOn(Controller().worldMapOpenButton->transform());
    EXPECT_TRUE(MapShown());
    EXPECT_FALSE(Controller().worldMapOpenButton->sceneObject().activeSelf());
    run.TapOn(Controller().worldMapSubCloseButton->transform());
    EXPECT_FALSE(MapShown());
    EXPECT_EQ(CountEvents("clicked_map"), 1);
    EXPECT_EQ(CountEvents("closed_map"), 1);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
}

// A level's last expansion ends it through the map: the map opens 2 s after the opening, the
// next region uncovers from 3 to 5 s, the level is won at 6 s and the map closes.
TEST(WorldMapTest, TheLastExpansionOpensTheMapUncoversTheNextRegionAndWinsTheLevel) {
    test::LevelRun run;
    run.Load();
    auto* expansion =
        run.ground("NorthMeadow").sceneObject().GetComponent<Main::Scripts::ExpandController>();
    // Set by hand, so that this single unlock counts as the level's last.
    expansion->isLastExpand = true;
    expansion->Unlock();
    // The runs add up to 1.9, 2.1, 2.8, 4.0, 5.2 and 6.1 seconds after the unlock, on either side
    // of the moments that matter.
    run.Seconds(1.9);
    EXPECT_FALSE(MapShown());
    run.Seconds(0.2);
    EXPECT_TRUE(MapShown());
    // At level 1 only region 0 is open, so the next one has index 1.
    const engine::Image& next = *Map().overlayArray[1];
    run.Seconds(0.7);
    EXPECT_EQ(next.fillAmount(), 1.0f) << "2.8 s";
    run.Seconds(1.2);
    // Halfway from 3 to 5 s. The tolerance of 0.1 allows 0.2 s of drift over the two seconds.
    EXPECT_NEAR(next.fillAmount(), 0.5f, 0.1f) << "4 s";
    // The level must not advance while the cover is still being removed.
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
    run.Seconds(1.2);
    EXPECT_EQ(next.fillAmount(), 0.0f) << "5.2 s";
    run.Seconds(0.9);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
    EXPECT_FALSE(MapShown());
}

}  // namespace
