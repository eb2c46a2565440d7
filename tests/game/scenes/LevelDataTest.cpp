/*
 * Checks how map JSON becomes a LevelData and which message a broken map produces. The tests join
 * shared ground fragments into a map, change one piece and hand the text to ParseLevelData; good
 * maps are compared value by value, broken ones by a part of the AssetError text. Two tests read
 * real maps through LoadLevelData instead, so they first point the process-wide resource root at
 * the shipped assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "game/framework/scene/GameSettings.h"
#include "game/scenes/level/LevelData.h"

namespace {

using Main::Scripts::LevelData;
using Main::Scripts::ParseLevelData;

// The smallest valid level: its main expansion area and one field.
std::string Level(const std::string& firstGround, const std::string& secondGround) {
    return R"({"grounds": [)" + firstGround + "," + secondGround + R"(], "banks": []})";
}

const std::string kExpansion =
    R"({"kind": "expansion", "name": "Area", "position": [0, 0, 20],
        "requirements": [{"type": "Money", "amount": 100}],
        "walls": [], "greyVolume": {"position": [0, 0, 20], "size": [10, 3, 10]}})";
// Tests edit this text by searching for exact pieces such as "amount": 20, so its spacing and
// values matter to them. The amount differs from the 100 in kExpansion, so a mix-up of the two
// grounds would show.
const std::string kField =
    R"({"kind": "field", "name": "F", "position": [0, 0, 0],
        "requirements": [{"type": "Money", "amount": 20}], "grid": [4, 5], "interval": 1})";

TEST(LevelDataTest, AValidLevelReadsEveryGroundInOrder) {
    const LevelData level = ParseLevelData("L.json", Level(kExpansion, kField));
    ASSERT_EQ(level.grounds.size(), 2u);
    EXPECT_EQ(level.grounds[0].kind, LevelData::Ground::Kind::Expansion);
    EXPECT_EQ(level.grounds[1].field.rows, 4);
    EXPECT_EQ(level.grounds[1].field.columns, 5);
    EXPECT_EQ(level.grounds[1].requirements[0].amount, 20);
}

TEST(LevelDataTest, AFieldDropsItsCanBesideItsUnlockPointUnlessTheMapPlacesIt) {
    std::string placed = kField;
    // Replacing zero characters inserts the new entry just before "grid" and leaves the rest of
    // the field as it was.
    placed.replace(placed.find(R"("grid")"), 0, R"("petrolCan": [2, 0, 3], )");
    std::string field = kField;
    field.replace(field.find(R"("grid")"), 0, R"("unlockPoint": [0, 0, -3], )");
    const LevelData level = ParseLevelData(
        "L.json",
        R"({"grounds": [)" + kExpansion + "," + field + "," + placed +
            R"(], "banks": [{"position": [1, 0, 2]}, {"position": [3, 0, 4], "yaw": 90}]})");
    // With the unlock point at (0, 0, -3), the default can lands 1.6 further along x: (1.6, 0,
    // -3). The other field gives petrolCan itself, and that value is taken as written.
    EXPECT_EQ(level.grounds[1].field.petrolCan, glm::vec3(1.6f, 0.0f, -3.0f));
    EXPECT_EQ(level.grounds[2].field.petrolCan, glm::vec3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(level.banks[0].yaw, 0.0f);
    EXPECT_EQ(level.banks[1].position, glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(level.banks[1].yaw, 90.0f);
}

TEST(LevelDataTest, BrokenFilesNameTheFileTheEntryAndTheField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Swaps one piece of the valid field, so the fault sits at grounds[1]. If the piece is not in
    // kField, find returns npos and replace throws std::out_of_range, so a stale case fails the
    // test instead of quietly parsing the unbroken map.
    const auto replaceField = [](std::string from, std::string to) {
        std::string field = kField;
        field.replace(field.find(from), from.size(), to);
        return Level(kExpansion, field);
    };
    // The expected texts are fragments, and some stop early where the rest of the wording is left
    // open. In the syntax error case the text is 12 characters long with its trailing space, so
    // the missing value is reported at column 13.
    const Case cases[] = {
        {replaceField(R"("amount": 20)", R"("amount": "lots")"),
         "L.json: grounds[1].requirements[0].amount: expected an integer"},
        {replaceField(R"("amount": 20)", R"("amount": 0)"),
         "L.json: grounds[1].requirements[0].amount: must be at least 1"},
        {replaceField(R"("type": "Money")", R"("type": "Gold")"),
         "L.json: grounds[1].requirements[0].type: expected \"Money\", \"Petrol\" or \"Ad\""},
        {replaceField(R"("grid": [4, 5])", R"("grid": [4])"), "L.json: grounds[1].grid: expected"},
        {replaceField(R"("grid": [4, 5])", R"("grid": [0, 5])"),
         "L.json: grounds[1].grid: rows and columns must be at least 1"},
        {replaceField(R"("interval": 1)", R"("interval": -1)"),
         "L.json: grounds[1].interval: must be above 0"},
        {replaceField(R"("position": [0, 0, 0])", R"("position": [0, 0])"),
         "L.json: grounds[1].position"},
        {replaceField(R"("kind": "field")", R"("kind": "farm")"), "L.json: grounds[1].kind"},
        {Level(kField, kExpansion), "L.json: grounds[0]: the first ground must be"},
        {R"({"grounds": [], "banks": []})", "L.json: grounds: a level needs at least one ground"},
        {R"({"grounds": )", "L.json: line 1, column 13: syntax error"},
        {R"({"look": {"grass": [0.5, 1.5, 0.2]}, "grounds": [)" + kExpansion + R"(], "banks": []})",
         "L.json: look.grass: every part of a colour must be from 0 to 1"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseLevelData("L.json", c.text);
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << c.expected;
        }
    }
}

TEST(LevelDataTest, ALevelMayGiveItsOwnColoursAndKeepsTheOthers) {
    const LevelData level =
        ParseLevelData("L.json", R"({"look": {"wall": [0.7, 0.4, 0.3]}, "grounds": [)" +
                                     kExpansion + R"(], "banks": []})");
    // The map gives three colour parts and the alpha is filled in as 1. Grass is absent from the
    // map, so it must equal the default of a fresh Look.
    EXPECT_EQ(level.look.wall, glm::vec4(0.7f, 0.4f, 0.3f, 1.0f));
    EXPECT_EQ(level.look.grass, LevelData::Look{}.grass);
}

// Every level of the scene lists loads, and no two levels share a ground id: what one level
// stores for its grounds is never read by another.
TEST(LevelDataTest, TheListedLevelsAreValidAndKeepTheirGroundIdsApart) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    const auto lists = Tavo::Corrin::GameSettings::SelectedSceneLoadSettings();
    ASSERT_TRUE(lists.has_value());
    std::vector<std::pair<int32_t, int32_t>> idRanges;  // first id, one past the last
    // Both lists share one pool of ranges, so a clash between a tutorial level and a later one is
    // found too.
    for (const auto* list : {&lists->tutorialScenes, &lists->gameSceneList}) {
        for (const auto& scene : *list) {
            const LevelData level = Main::Scripts::LoadLevelData(scene.Name());
            const int32_t first = level.offset;
            // The range leaves out its end: an offset of 10 with 6 grounds covers ids 10 to 15, so
            // another level may start at 16 but not at 15.
            const int32_t end = first + static_cast<int32_t>(level.grounds.size());
            for (const auto& [otherFirst, otherEnd] : idRanges) {
                EXPECT_TRUE(end <= otherFirst || first >= otherEnd)
                    << scene.Name() << " reuses ground ids " << first << ".." << end - 1;
            }
            idRanges.emplace_back(first, end);
            EXPECT_GE(level.grounds.size(), 4u) << scene.Name();
        }
    }
    // Pins the number of listed levels, so adding or removing one means changing this count; empty
    // lists cannot pass either.
    EXPECT_EQ(idRanges.size(), 8u);
    // The root outlives the test, so it is set again for tests that run later in the same process.
    engine::Resources::SetRoot("assets");
}

// A helper names its field and its bank by their place in the map.
std::string LevelWithHelpers(const std::string& helpers) {
    // Area is ground 0 and F is ground 1, and there are two banks, so a valid helper names field F
    // and bank 0 or 1.
    return R"({"grounds": [)" + kExpansion + "," + kField +
           R"(], "banks": [{"position": [1, 0, 2]}, {"position": [3, 0, 4]}], "helpers": [)" +
           helpers + "]}";
}

TEST(LevelDataTest, HelpersStandOnTheirFieldAndDeliverToTheirBank) {
    const LevelData level = ParseLevelData(
        "L.json", LevelWithHelpers(R"({"field": "F", "position": [2, 0, 1], "yaw": 90,
                                       "capacity": 12, "bank": 1}, {"field": "F"})"));
    ASSERT_EQ(level.helpers.size(), 2u);
    EXPECT_EQ(level.helpers[0].ground, 1u);
    EXPECT_EQ(level.helpers[0].position, glm::vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(level.helpers[0].yaw, 90.0f);
    EXPECT_EQ(level.helpers[0].capacity, 12);
    EXPECT_EQ(level.helpers[0].bank, 1u);
    // Defaults: on the field's centre, ten notes a trip, to the first bank.
    EXPECT_EQ(level.helpers[1].position, glm::vec3(0.0f));
    EXPECT_EQ(level.helpers[1].capacity, 10);
    EXPECT_EQ(level.helpers[1].bank, 0u);
    EXPECT_TRUE(ParseLevelData("L.json", Level(kExpansion, kField)).helpers.empty());
}

TEST(LevelDataTest, BrokenHelpersNameTheEntryAndTheField) {
    // Area exists but is an expansion, so it is refused with the same message as an unknown name.
    // Bank 2 is one past the last of the two banks.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"field": "G"})", "L.json: helpers[0].field: no field named \"G\""},
        {R"({"field": "Area"})", "L.json: helpers[0].field: no field named \"Area\""},
        {R"({"field": "F", "bank": 2})", "L.json: helpers[0].bank: must be from 0 to 1"},
        {R"({"field": "F", "capacity": 0})", "L.json: helpers[0].capacity: must be from 1 to"},
        {R"({"position": [0, 0, 0]})", "L.json: helpers[0].field"},
    };
    for (const auto& [helper, expected] : cases) {
        try {
            (void)ParseLevelData("L.json", LevelWithHelpers(helper));
            ADD_FAILURE() << "accepted: " << expected;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << expected;
        }
    }
    // A helper that names no bank gets bank 0, and here even that one does not exist. An empty
    // bank list alone is accepted, as the maps built by Level show.
    const std::string noBank = R"({"grounds": [)" + kExpansion + "," + kField +
                               R"(], "banks": [], "helpers": [{"field": "F"}]})";
    EXPECT_THROW((void)ParseLevelData("L.json", noBank), engine::AssetError);
}

TEST(LevelDataTest, TheShippedLevelsAreValid) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    const LevelData level = Main::Scripts::LoadLevelData("GameScene1");
    EXPECT_GE(level.grounds.size(), 6u);
    EXPECT_FALSE(level.banks.empty());
    EXPECT_GE(level.helpers.size(), 2u);
}

}  // namespace
