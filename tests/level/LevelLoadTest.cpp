/*
 * Writes small JSON maps into a private assets folder and checks which scenes get registered from
 * them and how a bad map fails to load. The order matters: the scene lists and maps are written
 * first, RegisterScenes then picks up the listed scenes that have a map, and the load reads the
 * map file itself. Failures are checked from several sides: the message, the log, and a world left
 * without objects. A direct load reports its failure by throwing, an asynchronous one through its
 * handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/level/LevelScene.h"
#include "support/AssetsFolder.h"

namespace {

using Main::Scripts::LevelSceneNames;

// A small map that is valid as it stands; each broken case changes one thing in it.
const std::string kMap = R"({
  "grounds": [
    {"kind": "expansion", "name": "Area", "position": [0, 0, 20], "size": [10, 10],
     "requirements": [{"type": "Money", "amount": 100}, {"type": "Petrol", "amount": 1}],
     "walls": [{"position": [0, 0, 15], "size": [10, 1.5, 0.5]}],
     "greyVolume": {"position": [0, 0, 20], "size": [10, 3, 10]}},
    {"kind": "field", "name": "F1", "position": [0, 0, 0], "requirements": [],
     "grid": [2, 2], "interval": 1, "openFromStart": true},
    {"kind": "field", "name": "F2", "position": [5, 0, 0],
     "requirements": [{"type": "Money", "amount": 20}], "grid": [2, 3], "interval": 1}
  ],
  "banks": [{"position": [-5, 0, 0]}]
})";

// Changes only the first match, in a copy, so kMap stays intact for the next case. The searched
// text must occur: otherwise find gives npos and std::string::replace throws out_of_range, so
// editing kMap means checking the patterns used by the cases.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A private assets folder whose scene lists name the maps the test writes.
class LevelLoadTest : public ::testing::Test {
protected:
    // Prefs is reached through static calls and so shared by the whole process; opening it in
    // memory and closing it after each test keeps saved values from leaking between tests.
    LevelLoadTest() { engine::Prefs::OpenInMemory(); }
    ~LevelLoadTest() override { engine::Prefs::Close(); }

    // Both arguments are pasted as they are between the brackets of a JSON array, so they must be
    // quoted names separated by commas.
    void ListScenes(const std::string& tutorialScenes, const std::string& gameScenes) {
        assets.Write("settings/GameSettings.json",
                     R"({"SelectedSceneLoadSettings": {"splashScene": "", "levelSelectScene": "",
                         "loadingScene": "", "tutorialScenes": [)" +
                         tutorialScenes + R"(], "gameSceneList": [)" + gameScenes +
                         R"(], "otherScenes": []}})");
    }

    test::AssetsFolder assets;
};

TEST_F(LevelLoadTest, EveryListedSceneWithAMapIsRegisteredOnce) {
    // Covers a listed scene with a map, one listed without a map and one listed twice; Unlisted
    // below has a map but no listing. The result drops the "scenes/" prefix and puts tutorial
    // scenes first.
    ListScenes(R"("scenes/Tutorial1")", R"("scenes/Map1", "scenes/NoMap", "scenes/Map1")");
    assets.Write("levels/Tutorial1.json", kMap);
    assets.Write("levels/Map1.json", kMap);
    assets.Write("levels/Unlisted.json", kMap);
    EXPECT_EQ(LevelSceneNames(), (std::vector<std::string>{"Tutorial1", "Map1"}));

    engine::World world;
    Main::Scripts::RegisterScenes(world);
    EXPECT_TRUE(world.scenes().IsRegistered("Map1"));
    EXPECT_FALSE(world.scenes().IsRegistered("NoMap"));
    EXPECT_FALSE(world.scenes().IsRegistered("Unlisted"));
}

TEST_F(LevelLoadTest, ABrokenMapStopsTheLoadNamingFileEntryAndFieldWithNothingBuilt) {
    struct Case {
        std::string map;
        std::string expected;
    };
    // Indices in the expected paths count from zero, so grounds[0] is Area, grounds[1] is F1 and
    // grounds[2] is F2. The cut-off map has 13 characters, so its syntax error is reported at
    // column 14, just past the end. An amount of 2000000000 still fits in 32 signed bits and is
    // refused by the Money limit, while 1e999 exceeds even a double and fails in the parser, which
    // is why that message names no field.
    const Case cases[] = {
        {Replace(kMap, R"("amount": 20)", R"("amount": -5)"),
         "Map1.json: grounds[2].requirements[0].amount: must be at least 1"},
        {Replace(kMap, R"("grid": [2, 3])", R"("grid": [2, "three"])"),
         "Map1.json: grounds[2].grid[1]: expected"},
        {Replace(kMap, R"("greyVolume": {"position": [0, 0, 20], "size": [10, 3, 10]})",
                 R"("greyVolume": {"position": [0, 0, 20]})"),
         "Map1.json: grounds[0].greyVolume.size"},
        {Replace(kMap, R"("banks": [{"position": [-5, 0, 0]}])", R"("banks": [{}])"),
         "Map1.json: banks[0].position"},
        {Replace(kMap, R"("size": [10, 1.5, 0.5])", R"("size": [10, 0, 0.5])"),
         "Map1.json: grounds[0].walls[0].size: every side must be above 0"},
        {"{\"grounds\": [", "Map1.json: line 1, column 14: syntax error"},
        // Numbers beyond what a level can use: they would build grids and meshes the size of
        // the number, overflow conversions or the stack.
        {Replace(kMap, R"("size": [10, 10])", R"("size": [1e9, 10])"),
         "Map1.json: grounds[0].size: both sides must be above 0 and at most 200"},
        {Replace(kMap, R"("name": "F2")", R"("name": "F2", "size": [2147483648, 4])"),
         "Map1.json: grounds[2].size: both sides must be above 0 and at most 200"},
        {Replace(kMap, R"("banks")", R"("groundSize": [30, 1e9], "banks")"),
         "Map1.json: groundSize: both sides must be above 0 and at most 500"},
        {Replace(kMap, R"("grid": [2, 3])", R"("grid": [2, 1000000])"),
         "Map1.json: grounds[2].grid: rows and columns must be at most 50"},
        {Replace(kMap, R"("interval": 1, "openFromStart")", R"("interval": 1e-9, "openFromStart")"),
         "Map1.json: grounds[1].interval: must be from 0.05 to 3600"},
        {Replace(kMap, R"("position": [5, 0, 0])", R"("position": [1e9, 0, 0])"),
         "Map1.json: grounds[2].position: every coordinate must be from -500 to 500"},
        {Replace(kMap, R"("size": [10, 1.5, 0.5])", R"("size": [2147483648, 1.5, 0.5])"),
         "Map1.json: grounds[0].walls[0].size: every side must be at most 500"},
        {Replace(kMap, R"("amount": 20)", R"("amount": 2000000000)"),
         "Map1.json: grounds[2].requirements[0].amount: Money is at most 1000000000"},
        {Replace(kMap, R"("type": "Petrol", "amount": 1)", R"("type": "Petrol", "amount": 5000)"),
         "Map1.json: grounds[0].requirements[1].amount: Petrol is at most 1000"},
        {Replace(kMap, R"("banks": [{"position": [-5, 0, 0]}])",
                 R"("banks": [{"position": [-5, 0, 0], "yaw": 1e9}])"),
         "Map1.json: banks[0].yaw: must be from -360 to 360"},
        {Replace(kMap, R"("banks")", R"("offset": -1, "banks")"),
         "Map1.json: offset: must be from 0 to 1000000"},
        {Replace(kMap, R"("banks")", R"("camera": {"fieldOfView": 0}, "banks")"),
         "Map1.json: camera.fieldOfView: must be from 1 to 179"},
        {Replace(kMap, R"("amount": 20)", R"("amount": 1e999)"),
         "Map1.json: number overflow parsing '1e999'"},
        {Replace(
             kMap, R"("banks")",
             "\"deep\": " + std::string(100'000, '[') + std::string(100'000, ']') + ", \"banks\""),
         "Map1.json: values nest more than 32 levels deep"},
    };
    ListScenes("", R"("scenes/Map1")");
    // Each case gets a new world, so nothing from an earlier failed load can affect the object
    // count or the scene lookup.
    for (const Case& c : cases) {
        assets.Write("levels/Map1.json", c.map);
        engine::World world;
        Main::Scripts::RegisterScenes(world);
        // Starts after registration, so the count below covers the load alone.
        engine::LogCapture log;
        try {
            world.scenes().LoadSceneNow("Map1");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded a map that should fail with: " << c.expected;
        } catch (const std::runtime_error& e) {
            // Matches a fragment, leaving room for a longer message around it, such as the
            // parser's own wording after "expected".
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << c.expected;
        }
        // The error is both thrown and logged, and the log must carry it exactly once.
        EXPECT_EQ(log.Count(c.expected), 1) << c.expected;
        EXPECT_EQ(world.objectCount(), 0u) << c.expected;
        // The failed scene must not linger by name either, even though it is still registered.
        EXPECT_EQ(world.scenes().GetSceneByName("Map1"), nullptr) << c.expected;
    }
}

TEST_F(LevelLoadTest, AMapRemovedAfterStartUpFailsItsLoadInsteadOfBuildingAnEmptyLevel) {
    ListScenes("", R"("scenes/Map1")");
    assets.Write("levels/Map1.json", kMap);
    engine::World world;
    Main::Scripts::RegisterScenes(world);
    // The file has to exist during registration, or the scene would not be registered at all, and
    // go before the load, which is the step under test.
    std::filesystem::remove(assets.Path() / "levels/Map1.json");

    const auto load = world.scenes().LoadSceneAsync("Map1");
    // Gives the load at most three frames of a sixtieth of a second, so one that never finishes
    // fails the check below instead of hanging the test.
    for (int frame = 0; frame < 3 && !load->isDone(); ++frame) {
        world.Step(1.0f / 60.0f);
    }
    // A failed load still counts as done; only the error text on the handle tells it from a
    // successful one.
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(load->error().find("Map1.json: no such level file"), std::string::npos)
        << load->error();
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
