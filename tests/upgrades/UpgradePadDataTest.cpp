// The "upgradePads" entry of a level file: the price table and the stations, and the messages
// that name what is wrong in a broken one.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/AssetError.h"
#include "game/scenes/level/LevelData.h"

namespace {

using Main::Scripts::LevelData;
using Main::Scripts::ParseLevelData;

// Pastes the given text into an otherwise complete level as the value of its "upgradePads" entry.
// The text goes in unquoted, so it has to be a whole JSON value by itself.
std::string Level(const std::string& upgradePads) {
    return R"({"grounds": [{"kind": "expansion", "name": "Area", "position": [0, 0, 20],
        "requirements": [{"type": "Money", "amount": 100}], "walls": [],
        "greyVolume": {"position": [0, 0, 20], "size": [10, 3, 10]}}], "banks": [],
        "upgradePads": )" +
           upgradePads + "}";
}

// The broken cases below are made by replacing pieces of this text, so a change in its wording or
// spacing must be repeated in their `from` strings.
const std::string kPads = R"({"costTable": [0, 60, 150],
    "pads": [{"kind": "player", "position": [-3, 0, -8]},
             {"kind": "hoverboard", "position": [3, 0, -8]},
             {"kind": "magnet", "position": [6, 0, -8]}]})";

TEST(UpgradePadDataTest, ReadsThePriceTableAndEveryStationInOrder) {
    using Kind = LevelData::UpgradePad::Kind;
    const LevelData level = ParseLevelData("L.json", Level(kPads));
    EXPECT_EQ(level.upgrades.costTable, (std::vector<int32_t>{0, 60, 150}));
    ASSERT_EQ(level.upgrades.pads.size(), 3u);
    EXPECT_EQ(level.upgrades.pads[0].kind, Kind::Player);
    EXPECT_EQ(level.upgrades.pads[1].kind, Kind::Hoverboard);
    EXPECT_EQ(level.upgrades.pads[2].kind, Kind::Magnet);
    EXPECT_EQ(level.upgrades.pads[2].position, glm::vec3(6.0f, 0.0f, -8.0f));
}

TEST(UpgradePadDataTest, ALevelWithoutPadsHasNoUpgrades) {
    // The key is left out altogether, which Level() cannot do because it writes the key itself.
    const LevelData level = ParseLevelData(
        "L.json", R"({"grounds": [{"kind": "expansion", "name": "Area", "position": [0, 0, 20],
        "requirements": [{"type": "Money", "amount": 100}], "walls": [],
        "greyVolume": {"position": [0, 0, 20], "size": [10, 3, 10]}}], "banks": []})");
    EXPECT_TRUE(level.upgrades.costTable.empty());
    EXPECT_TRUE(level.upgrades.pads.empty());
}

TEST(UpgradePadDataTest, BrokenEntriesNameTheFileTheEntryAndTheField) {
    // `from` is a piece of kPads, `to` takes its place, and `expected` is a part of the message
    // that must come back.
    struct Case {
        std::string from;
        std::string to;
        std::string expected;
    };
    // Indices in the messages count from zero, so the second price is costTable[1] and the third
    // station pads[2]. The last case moves the array under another key, which keeps the brackets
    // balanced: the JSON stays well formed and only the type of "pads" is wrong.
    const Case cases[] = {
        {"[0, 60, 150]", "[0, -60, 150]", "L.json: upgradePads.costTable[1]: must be from 0 to"},
        {"[0, 60, 150]", R"([0, "cheap"])",
         "L.json: upgradePads.costTable[1]: expected an integer"},
        {R"("kind": "magnet")", R"("kind": "jetpack")",
         "L.json: upgradePads.pads[2].kind: must be player, hoverboard or magnet"},
        {"[6, 0, -8]", "[6, 0, -8000]", "L.json: upgradePads.pads[2].position"},
        {R"("pads": [)", R"("pads": 3, "x": [)", "L.json: upgradePads.pads"},
    };
    for (const Case& c : cases) {
        std::string pads = kPads;
        // If `from` is no longer in kPads, find gives npos and replace throws std::out_of_range.
        // The handler below does not catch that, so a stale case fails instead of parsing unbroken
        // text.
        pads.replace(pads.find(c.from), c.from.size(), c.to);
        try {
            (void)ParseLevelData("L.json", Level(pads));
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const engine::AssetError& e) {
            // Only a part of the message is compared, so the upper price limit that follows "from
            // 0 to" is not fixed here.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << c.expected;
        }
    }
}

}  // namespace
