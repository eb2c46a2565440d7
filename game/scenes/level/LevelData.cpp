/*
 * Turns a level's JSON into a LevelData, checking numbers and list lengths against the limits
 * below as they are read. ParseLevelData takes the text itself and LoadLevelData finds it by scene
 * name; both end in ReadLevelData, which hands each kind of entry to its own reader. A bad value
 * is reported through Fail on the JsonReader for that value or its parent, and the code after such
 * a call counts on it not returning. Grounds and banks are read before helpers and gift boxes,
 * which refer back to them.
 */
#include "game/scenes/level/LevelData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Main::Scripts {
namespace {

using engine::JsonReader;

// What a level designer can ask of a map; larger values would build grids and meshes the
// size of the numbers (README, "Playing a level headless").
constexpr float kMaxCoordinate = 500.0f;  // metres from the map's origin
constexpr float kMaxMapSide = 500.0f;     // the level's ground, walls and grey volumes
constexpr float kMaxGroundSide = 200.0f;  // one field or expansion
// Applies to each side separately, so one field can reach 50 * 50 = 2500 notes.
constexpr int32_t kMaxGridSide = 50;      // notes along a field's rows or columns
constexpr float kMinInterval = 0.05f;     // seconds between two notes
constexpr float kMaxInterval = 3600.0f;
constexpr int32_t kMaxMoney = 1'000'000'000;
constexpr int32_t kMaxPetrolOrAds = 1000;
constexpr int32_t kMaxOffset = 1'000'000;  // the first ground id
constexpr size_t kMaxGrounds = 100;
constexpr size_t kMaxRequirements = 10;
// Counted per list: the map's own walls and the walls of each expansion may each reach this
// number.
constexpr size_t kMaxWalls = 200;
constexpr size_t kMaxBanks = 20;
constexpr size_t kMaxGiftBoxes = 100;
constexpr float kMinFieldOfView = 1.0f;  // degrees
constexpr float kMaxFieldOfView = 179.0f;
// Used in both directions, so a yaw may run from -360 to 360.
constexpr float kMaxYaw = 360.0f;
constexpr size_t kMaxHelpers = 50;
constexpr int32_t kMaxHelperCapacity = 1000;  // notes one helper carries
constexpr size_t kMaxUpgradeCosts = 200;
constexpr size_t kMaxUpgradePads = 20;

float CheckedFloat(const JsonReader& value, float low, float high) {
    const float number = value.AsFloat();
    // The condition is written as a negated "in range" because NaN fails every comparison: `number
    // < low || number > high` would let it through. Both ends are allowed.
    if (!(number >= low && number <= high)) {
        value.Fail(fmt::format("must be from {} to {}, found {}", low, high, number));
    }
    return number;
}

float ReadFloat(const JsonReader& parent, std::string_view name, float low, float high) {
    (void)parent.Float(name);  // missing or not a number: the reader's own message
    return CheckedFloat(parent.Member(name), low, high);
}

float ReadFloat(const JsonReader& parent, std::string_view name, float low, float high,
                float fallback) {
    // The fallback is returned as it is, without the range check, so callers must pass a sensible
    // one.
    return parent.Has(name) ? ReadFloat(parent, name, low, high) : fallback;
}

int32_t ReadInt(const JsonReader& parent, std::string_view name, int32_t low, int32_t high) {
    const int32_t number = parent.Int(name);
    // Integers have no NaN, so the plain comparison is enough here. Both ends are allowed.
    if (number < low || number > high) {
        parent.Member(name).Fail(fmt::format("must be from {} to {}, found {}", low, high, number));
    }
    return number;
}

// A point of the map: every coordinate within kMaxCoordinate of the origin.
glm::vec3 ReadPoint(const JsonReader& parent, std::string_view name) {
    const glm::vec3 point = parent.Vec3(name);
    for (int axis = 0; axis < 3; ++axis) {
        // Negated for NaN, as in CheckedFloat; an infinite coordinate fails too, since its
        // magnitude is above the limit.
        if (!(std::abs(point[axis]) <= kMaxCoordinate)) {
            parent.Member(name).Fail(fmt::format("every coordinate must be from {} to {}, found {}",
                                                 -kMaxCoordinate, kMaxCoordinate, point[axis]));
        }
    }
    return point;
}

glm::vec3 ReadPoint(const JsonReader& parent, std::string_view name, glm::vec3 fallback) {
    // As with ReadFloat, only a point that is present in the file is checked, not the fallback.
    return parent.Has(name) ? ReadPoint(parent, name) : fallback;
}

// An opaque colour given as [red, green, blue], each from 0 to 1.
glm::vec4 ReadColour(const JsonReader& parent, std::string_view name, glm::vec4 fallback) {
    if (!parent.Has(name)) {
        return fallback;
    }
    const glm::vec3 rgb = parent.Vec3(name);
    for (int i = 0; i < 3; ++i) {
        if (!(rgb[i] >= 0.0f && rgb[i] <= 1.0f)) {
            parent.Member(name).Fail("every part of a colour must be from 0 to 1");
        }
    }
    // The file gives no alpha, so it is set here: [0.2, 0.5, 0.2] becomes (0.2, 0.5, 0.2, 1).
    return {rgb, 1.0f};
}

// An array of at most `limit` entries.
std::vector<JsonReader> ReadList(const JsonReader& parent, std::string_view name, size_t limit) {
    std::vector<JsonReader> entries = parent.Array(name);
    // A list of exactly `limit` entries passes. The check comes before the caller builds anything
    // from the entries.
    if (entries.size() > limit) {
        parent.Member(name).Fail(
            fmt::format("at most {} entries, found {}", limit, entries.size()));
    }
    return entries;
}

glm::vec2 ReadSize2(const JsonReader& parent, std::string_view name, glm::vec2 fallback,
                    float maxSide) {
    if (!parent.Has(name)) {
        return fallback;
    }
    const auto parts = parent.Array(name);
    // The count is settled before parts[0] and parts[1] are touched, since indexing a shorter
    // vector would be undefined.
    if (parts.size() != 2) {
        parent.Member(name).Fail("expected an array of 2 numbers");
    }
    const glm::vec2 size{parts[0].AsFloat(), parts[1].AsFloat()};
    // Zero is refused but maxSide itself is allowed: with a limit of 200, [200, 0.5] passes and
    // [200, 0] fails. The negation also refuses NaN.
    if (!(size.x > 0.0f && size.y > 0.0f && size.x <= maxSide && size.y <= maxSide)) {
        parent.Member(name).Fail(
            fmt::format("both sides must be above 0 and at most {}, found "
                        "[{}, {}]",
                        maxSide, size.x, size.y));
    }
    return size;
}

LevelData::Box ReadBox(const JsonReader& reader) {
    LevelData::Box box;
    box.position = ReadPoint(reader, "position");
    box.size = reader.Vec3("size");
    // Two checks, so that too small and too large get their own messages. NaN slips past this one,
    // as its comparisons are false, and is caught by the negated check that follows.
    if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f) {
        reader.Member("size").Fail("every side must be above 0");
    }
    if (!(box.size.x <= kMaxMapSide && box.size.y <= kMaxMapSide && box.size.z <= kMaxMapSide)) {
        reader.Member("size").Fail(fmt::format("every side must be at most {}", kMaxMapSide));
    }
    return box;
}

std::vector<LevelData::Box> ReadBoxes(const JsonReader& parent, std::string_view name) {
    std::vector<LevelData::Box> boxes;
    for (const JsonReader& box : ReadList(parent, name, kMaxWalls)) {
        boxes.push_back(ReadBox(box));
    }
    return boxes;
}

LevelData::Requirement ReadRequirement(const JsonReader& reader) {
    LevelData::Requirement requirement;
    // The type is read before the amount because it decides the amount's upper limit. The match is
    // exact, capitals included.
    const std::string type = reader.String("type");
    if (type == "Money") {
        requirement.type = LevelData::RequirementKind::Money;
    } else if (type == "Petrol") {
        requirement.type = LevelData::RequirementKind::Petrol;
    } else if (type == "Ad") {
        requirement.type = LevelData::RequirementKind::Ad;
    } else {
        reader.Member("type").Fail("expected \"Money\", \"Petrol\" or \"Ad\", found \"" + type +
                                   "\"");
    }
    requirement.amount = reader.Int("amount");
    if (requirement.amount < 1) {
        reader.Member("amount").Fail("must be at least 1");
    }
    // An amount of 5000 is therefore fine for Money but fails for Petrol and Ad, which stop at
    // 1000.
    const int32_t most =
        requirement.type == LevelData::RequirementKind::Money ? kMaxMoney : kMaxPetrolOrAds;
    if (requirement.amount > most) {
        reader.Member("amount").Fail(
            fmt::format("{} is at most {}, found {}", type, most, requirement.amount));
    }
    return requirement;
}

// Beside the unlock point, where the player stands when the field opens.
constexpr glm::vec3 kPetrolCanBesideUnlockPoint{1.6f, 0.0f, 0.0f};

LevelData::Field ReadField(const JsonReader& reader, glm::vec3 unlockPoint) {
    LevelData::Field field;
    const auto grid = reader.Array("grid");
    // Guards the two indexed reads that follow; the order is rows first, then columns.
    if (grid.size() != 2) {
        reader.Member("grid").Fail("expected [rows, columns]");
    }
    field.rows = grid[0].AsInt();
    field.columns = grid[1].AsInt();
    if (field.rows < 1 || field.columns < 1) {
        reader.Member("grid").Fail("rows and columns must be at least 1");
    }
    if (field.rows > kMaxGridSide || field.columns > kMaxGridSide) {
        reader.Member("grid").Fail(
            fmt::format("rows and columns must be at most {}, found [{}, {}]", kMaxGridSide,
                        field.rows, field.columns));
    }
    field.interval = reader.Float("interval");
    // Zero, negative and NaN intervals get this plainer message. A value such as 0.01 passes here
    // and is then refused by CheckedFloat, whose lower limit is 0.05.
    if (!(field.interval > 0.0f)) {
        reader.Member("interval").Fail("must be above 0 seconds");
    }
    field.interval = CheckedFloat(reader.Member("interval"), kMinInterval, kMaxInterval);
    field.openFromStart = reader.Bool("openFromStart", false);
    // Without its own entry the can is placed relative to the unlock point: (10, 0, 4) gives
    // (11.6, 0, 4).
    field.petrolCan = ReadPoint(reader, "petrolCan", unlockPoint + kPetrolCanBesideUnlockPoint);
    return field;
}

LevelData::Expansion ReadExpansion(const JsonReader& reader) {
    LevelData::Expansion expansion;
    expansion.last = reader.Bool("last", false);
    expansion.walls = ReadBoxes(reader, "walls");
    // A grey volume obeys the same position and size rules as a wall, since both go through
    // ReadBox.
    expansion.greyVolume = ReadBox(reader.Object("greyVolume"));
    return expansion;
}

LevelData::Ground ReadGround(const JsonReader& reader) {
    LevelData::Ground ground;
    const std::string kind = reader.String("kind");
    // Settled first, because the kind decides at the end which of the two sub-records is read.
    if (kind == "field") {
        ground.kind = LevelData::Ground::Kind::Field;
    } else if (kind == "expansion") {
        ground.kind = LevelData::Ground::Kind::Expansion;
    } else {
        reader.Member("kind").Fail("expected \"field\" or \"expansion\", found \"" + kind + "\"");
    }
    ground.name = reader.String("name");
    ground.position = ReadPoint(reader, "position");
    ground.size = ReadSize2(reader, "size", ground.size, kMaxGroundSide);
    // Must be read before ReadField, which places a petrol can relative to it.
    ground.unlockPoint = ReadPoint(reader, "unlockPoint", glm::vec3(0.0f));
    for (const JsonReader& requirement : ReadList(reader, "requirements", kMaxRequirements)) {
        ground.requirements.push_back(ReadRequirement(requirement));
    }
    // Without this check a ground could have neither a price nor a way to be open. It applies to
    // both kinds, although only ReadField stores the flag.
    if (ground.requirements.empty() && !reader.Bool("openFromStart", false)) {
        reader.Member("requirements")
            .Fail("a ground that is not open from the start needs at least one requirement");
    }
    // Only the sub-record that matches the kind is filled from the file; the other keeps its
    // defaults, so check the kind before using either.
    if (ground.kind == LevelData::Ground::Kind::Field) {
        ground.field = ReadField(reader, ground.unlockPoint);
    } else {
        ground.expansion = ReadExpansion(reader);
    }
    return ground;
}

// A helper names the field it works on and the bank it delivers to by their place in the map.
LevelData::Helper ReadHelper(const JsonReader& reader, const LevelData& level) {
    LevelData::Helper helper;
    const std::string field = reader.String("field");
    // The kind is compared as well as the name, so an expansion with the same name is passed over.
    // If two fields share a name, the first in the file is taken.
    const auto found = std::find_if(level.grounds.begin(), level.grounds.end(), [&](const auto& g) {
        return g.name == field && g.kind == LevelData::Ground::Kind::Field;
    });
    if (found == level.grounds.end()) {
        reader.Member("field").Fail("no field named \"" + field + "\"");
    }
    // Stored as an index into level.grounds, so reordering or removing grounds after this point
    // would send the helper to the wrong field.
    helper.ground = static_cast<size_t>(found - level.grounds.begin());
    helper.position = ReadPoint(reader, "position", glm::vec3(0.0f));
    helper.yaw = ReadFloat(reader, "yaw", -kMaxYaw, kMaxYaw, 0.0f);
    // Leaving the key out keeps the default that LevelData::Helper sets.
    helper.capacity = reader.Has("capacity") ? ReadInt(reader, "capacity", 1, kMaxHelperCapacity)
                                             : helper.capacity;
    // Comes before the index range is worked out: with no banks lastBank would be -1, and the
    // default bank 0 would not exist.
    if (level.banks.empty()) {
        reader.Fail("a helper needs a bank to deliver to");
    }
    // Banks are numbered from 0 in file order, so with three banks the file may say 0, 1 or 2.
    const auto lastBank = static_cast<int32_t>(level.banks.size()) - 1;
    helper.bank =
        reader.Has("bank") ? static_cast<size_t>(ReadInt(reader, "bank", 0, lastBank)) : 0;
    return helper;
}

LevelData::GiftBox ReadGiftBox(const JsonReader& reader,
                               const std::vector<LevelData::Ground>& grounds) {
    LevelData::GiftBox box;
    box.field = reader.String("field");
    // Only checks that such a field exists. The box keeps the field's name, whereas a helper keeps
    // an index.
    const bool isField = std::any_of(grounds.begin(), grounds.end(), [&](const auto& ground) {
        return ground.kind == LevelData::Ground::Kind::Field && ground.name == box.field;
    });
    if (!isField) {
        reader.Member("field").Fail("no field named \"" + box.field + "\"");
    }
    box.position = ReadPoint(reader, "position");
    // True when the key is missing, unlike the other flags in this file, which default to false.
    box.incSuperHelper = reader.Bool("incSuperHelper", true);
    return box;
}

LevelData::UpgradePad ReadUpgradePad(const JsonReader& reader) {
    using Kind = LevelData::UpgradePad::Kind;
    LevelData::UpgradePad pad;
    // These names are lower case and matched exactly, unlike the requirement types, which start
    // with a capital.
    const std::string kind = reader.String("kind");
    if (kind == "player") {
        pad.kind = Kind::Player;
    } else if (kind == "hoverboard") {
        pad.kind = Kind::Hoverboard;
    } else if (kind == "magnet") {
        pad.kind = Kind::Magnet;
    } else {
        reader.Member("kind").Fail(
            fmt::format("must be player, hoverboard or magnet, found \"{}\"", kind));
    }
    pad.position = ReadPoint(reader, "position");
    return pad;
}

LevelData::Upgrades ReadUpgrades(const JsonReader& reader) {
    LevelData::Upgrades upgrades;
    for (const JsonReader& cost : ReadList(reader, "costTable", kMaxUpgradeCosts)) {
        const int32_t price = cost.AsInt();
        // A price of 0 is allowed here, while a requirement's amount starts at 1. Fail is called
        // on the entry itself, so the report concerns that price and not the whole table.
        if (price < 0 || price > kMaxMoney) {
            cost.Fail(fmt::format("must be from 0 to {}, found {}", kMaxMoney, price));
        }
        // Prices keep the order of the file; nothing sorts them or asks that they rise.
        upgrades.costTable.push_back(price);
    }
    for (const JsonReader& pad : ReadList(reader, "pads", kMaxUpgradePads)) {
        upgrades.pads.push_back(ReadUpgradePad(pad));
    }
    return upgrades;
}

LevelData ReadLevelData(const JsonReader& root) {
    LevelData level;
    level.file = root.File();
    if (root.Has("offset")) {
        level.offset = ReadInt(root, "offset", 0, kMaxOffset);
    }
    // The fallbacks here are the values LevelData starts with, so its member defaults are the
    // single place to change what an omitted setting means.
    level.groundSize = ReadSize2(root, "groundSize", level.groundSize, kMaxMapSide);
    level.playerStart = ReadPoint(root, "playerStart", level.playerStart);
    // Each camera setting is optional on its own; a camera object with only "aim" leaves the
    // offset and field of view at their defaults.
    if (root.Has("camera")) {
        const JsonReader camera = root.Object("camera");
        level.cameraOffset = ReadPoint(camera, "offset", level.cameraOffset);
        level.cameraFieldOfView = ReadFloat(camera, "fieldOfView", kMinFieldOfView, kMaxFieldOfView,
                                            level.cameraFieldOfView);
        level.cameraAim = ReadPoint(camera, "aim", level.cameraAim);
    }
    for (const JsonReader& ground : ReadList(root, "grounds", kMaxGrounds)) {
        level.grounds.push_back(ReadGround(ground));
    }
    // Must stay ahead of the next check, because calling front() on an empty vector is undefined.
    if (level.grounds.empty()) {
        root.Member("grounds").Fail("a level needs at least one ground");
    }
    if (level.grounds.front().kind != LevelData::Ground::Kind::Expansion) {
        // Fetches the array again to get a reader for the first entry, so that the failure is
        // raised on that ground rather than on the whole list.
        root.Array("grounds").front().Fail(
            "the first ground must be the level's main expansion area");
    }
    for (const JsonReader& bank : ReadList(root, "banks", kMaxBanks)) {
        // Braced initialisers run from left to right, so the position is read, and reported if
        // bad, before the yaw.
        level.banks.push_back(
            {ReadPoint(bank, "position"), ReadFloat(bank, "yaw", -kMaxYaw, kMaxYaw, 0.0f)});
    }
    if (root.Has("walls")) {
        level.walls = ReadBoxes(root, "walls");
    }
    level.tutorial = root.Bool("tutorial", false);
    if (root.Has("look")) {
        const JsonReader look = root.Object("look");
        level.look.grass = ReadColour(look, "grass", level.look.grass);
        level.look.wall = ReadColour(look, "wall", level.look.wall);
    }
    if (root.Has("helpers")) {
        // ReadHelper looks into the half-built level, so this loop may not move above the grounds
        // or the banks.
        for (const JsonReader& helper : ReadList(root, "helpers", kMaxHelpers)) {
            level.helpers.push_back(ReadHelper(helper, level));
        }
    }
    if (root.Has("giftBoxes")) {
        // Needs the finished list of grounds to check each box's field name.
        for (const JsonReader& box : ReadList(root, "giftBoxes", kMaxGiftBoxes)) {
            level.giftBoxes.push_back(ReadGiftBox(box, level.grounds));
        }
    }
    if (root.Has("upgradePads")) {
        // Despite its key, this object holds the cost table as well as the list of pads.
        level.upgrades = ReadUpgrades(root.Object("upgradePads"));
    }
    return level;
}

}  // namespace

// Opens no file itself: `file` goes to the parser and the reader and ends up in level.file.
LevelData ParseLevelData(const std::string& file, const std::string& text) {
    const nlohmann::json json = engine::Resources::ParseJson(file, text);
    return ReadLevelData(JsonReader(json, file));
}

LevelData LoadLevelData(const std::string& sceneName) {
    // A scene called "Level1" is looked up as levels/Level1.json.
    const std::string relative = "levels/" + sceneName + ".json";
    const std::string file = engine::Resources::PathOf(relative).string();
    const auto json = engine::Resources::LoadJson(relative);
    // An empty result is turned into an exception here, before it is dereferenced below. The
    // message uses the path from PathOf, while LoadJson takes the relative one.
    if (!json) {
        throw engine::AssetError(file + ": no such level file");
    }
    return ReadLevelData(JsonReader(*json, file));
}

}  // namespace Main::Scripts
