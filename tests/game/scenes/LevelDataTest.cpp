#include <gtest/gtest.h>

#include <string>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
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
    placed.replace(placed.find(R"("grid")"), 0, R"("petrolCan": [2, 0, 3], )");
    std::string field = kField;
    field.replace(field.find(R"("grid")"), 0, R"("unlockPoint": [0, 0, -3], )");
    const LevelData level = ParseLevelData(
        "L.json",
        R"({"grounds": [)" + kExpansion + "," + field + "," + placed +
            R"(], "banks": [{"position": [1, 0, 2]}, {"position": [3, 0, 4], "yaw": 90}]})");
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
    const auto replaceField = [](std::string from, std::string to) {
        std::string field = kField;
        field.replace(field.find(from), from.size(), to);
        return Level(kExpansion, field);
    };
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

// Gift boxes name their field; the area is not a field and a missing name is no field either.
TEST(LevelDataTest, GiftBoxesBelongToAFieldOfTheLevel) {
    const auto withBoxes = [](const std::string& boxes) {
        std::string level = Level(kExpansion, kField);
        level.insert(level.rfind('}'), R"(, "giftBoxes": )" + boxes);
        return level;
    };
    const LevelData level =
        ParseLevelData("L.json", withBoxes(R"([{"field": "F", "position": [3, 0, -2]},
                               {"field": "F", "position": [-4, 0, 1], "incSuperHelper": false}])"));
    ASSERT_EQ(level.giftBoxes.size(), 2u);
    EXPECT_EQ(level.giftBoxes[0].field, "F");
    EXPECT_EQ(level.giftBoxes[0].position, glm::vec3(3.0f, 0.0f, -2.0f));
    EXPECT_TRUE(level.giftBoxes[0].incSuperHelper);
    EXPECT_FALSE(level.giftBoxes[1].incSuperHelper);
    EXPECT_TRUE(ParseLevelData("L.json", Level(kExpansion, kField)).giftBoxes.empty());

    const struct {
        std::string boxes;
        std::string expected;
    } broken[] = {
        {R"([{"field": "Area", "position": [1, 0, 0]}])",
         R"(L.json: giftBoxes[0].field: no field named "Area")"},
        {R"([{"field": "G", "position": [1, 0, 0]}])", R"(giftBoxes[0].field: no field named "G")"},
        {R"([{"position": [1, 0, 0]}])", "L.json: giftBoxes[0].field"},
        {R"([{"field": "F", "position": [900, 0, 0]}])", "L.json: giftBoxes[0].position"},
    };
    for (const auto& c : broken) {
        try {
            (void)ParseLevelData("L.json", withBoxes(c.boxes));
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << c.expected;
        }
    }
}

TEST(LevelDataTest, TheShippedLevelsAreValid) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    const LevelData level = Main::Scripts::LoadLevelData("GameScene1");
    EXPECT_GE(level.grounds.size(), 6u);
    EXPECT_FALSE(level.banks.empty());
    EXPECT_FALSE(level.giftBoxes.empty());
}

}  // namespace
