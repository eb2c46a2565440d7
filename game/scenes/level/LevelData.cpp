#include "game/scenes/level/LevelData.h"

#include <nlohmann/json.hpp>

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

namespace Main::Scripts {
namespace {

using engine::JsonReader;

glm::vec2 ReadSize2(const JsonReader& parent, std::string_view name, glm::vec2 fallback) {
    if (!parent.Has(name)) {
        return fallback;
    }
    const auto parts = parent.Array(name);
    if (parts.size() != 2) {
        parent.Member(name).Fail("expected an array of 2 numbers");
    }
    const glm::vec2 size{parts[0].AsFloat(), parts[1].AsFloat()};
    if (size.x <= 0.0f || size.y <= 0.0f) {
        parent.Member(name).Fail("both sides must be above 0");
    }
    return size;
}

LevelData::Box ReadBox(const JsonReader& reader) {
    LevelData::Box box;
    box.position = reader.Vec3("position");
    box.size = reader.Vec3("size");
    if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f) {
        reader.Member("size").Fail("every side must be above 0");
    }
    return box;
}

LevelData::Requirement ReadRequirement(const JsonReader& reader) {
    LevelData::Requirement requirement;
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
    return requirement;
}

// Beside the unlock point, where the player stands when the field opens.
constexpr glm::vec3 kPetrolCanBesideUnlockPoint{1.6f, 0.0f, 0.0f};

LevelData::Field ReadField(const JsonReader& reader, glm::vec3 unlockPoint) {
    LevelData::Field field;
    const auto grid = reader.Array("grid");
    if (grid.size() != 2) {
        reader.Member("grid").Fail("expected [rows, columns]");
    }
    field.rows = grid[0].AsInt();
    field.columns = grid[1].AsInt();
    if (field.rows < 1 || field.columns < 1) {
        reader.Member("grid").Fail("rows and columns must be at least 1");
    }
    field.interval = reader.Float("interval");
    if (!(field.interval > 0.0f)) {
        reader.Member("interval").Fail("must be above 0 seconds");
    }
    field.openFromStart = reader.Bool("openFromStart", false);
    field.petrolCan = reader.Vec3("petrolCan", unlockPoint + kPetrolCanBesideUnlockPoint);
    return field;
}

LevelData::Expansion ReadExpansion(const JsonReader& reader) {
    LevelData::Expansion expansion;
    expansion.last = reader.Bool("last", false);
    for (const JsonReader& wall : reader.Array("walls")) {
        expansion.walls.push_back(ReadBox(wall));
    }
    expansion.greyVolume = ReadBox(reader.Object("greyVolume"));
    return expansion;
}

LevelData::Ground ReadGround(const JsonReader& reader) {
    LevelData::Ground ground;
    const std::string kind = reader.String("kind");
    if (kind == "field") {
        ground.kind = LevelData::Ground::Kind::Field;
    } else if (kind == "expansion") {
        ground.kind = LevelData::Ground::Kind::Expansion;
    } else {
        reader.Member("kind").Fail("expected \"field\" or \"expansion\", found \"" + kind + "\"");
    }
    ground.name = reader.String("name");
    ground.position = reader.Vec3("position");
    ground.size = ReadSize2(reader, "size", ground.size);
    ground.unlockPoint = reader.Vec3("unlockPoint", glm::vec3(0.0f));
    for (const JsonReader& requirement : reader.Array("requirements")) {
        ground.requirements.push_back(ReadRequirement(requirement));
    }
    if (ground.requirements.empty() && !reader.Bool("openFromStart", false)) {
        reader.Member("requirements")
            .Fail("a ground that is not open from the start needs at least one requirement");
    }
    if (ground.kind == LevelData::Ground::Kind::Field) {
        ground.field = ReadField(reader, ground.unlockPoint);
    } else {
        ground.expansion = ReadExpansion(reader);
    }
    return ground;
}

}  // namespace

LevelData ParseLevelData(const std::string& file, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw engine::AssetError(file + ": not valid JSON");
    }
    const JsonReader root(json, file);
    LevelData level;
    level.file = file;
    level.offset = root.Int("offset", 0);
    level.groundSize = ReadSize2(root, "groundSize", level.groundSize);
    level.playerStart = root.Vec3("playerStart", level.playerStart);
    if (root.Has("camera")) {
        const JsonReader camera = root.Object("camera");
        level.cameraOffset = camera.Vec3("offset", level.cameraOffset);
        level.cameraFieldOfView = camera.Float("fieldOfView", level.cameraFieldOfView);
        level.cameraAim = camera.Vec3("aim", level.cameraAim);
    }
    for (const JsonReader& ground : root.Array("grounds")) {
        level.grounds.push_back(ReadGround(ground));
    }
    if (level.grounds.empty()) {
        root.Member("grounds").Fail("a level needs at least one ground");
    }
    if (level.grounds.front().kind != LevelData::Ground::Kind::Expansion) {
        root.Array("grounds").front().Fail(
            "the first ground must be the level's main expansion area");
    }
    for (const JsonReader& bank : root.Array("banks")) {
        level.banks.push_back({bank.Vec3("position"), bank.Float("yaw", 0.0f)});
    }
    if (root.Has("walls")) {
        for (const JsonReader& wall : root.Array("walls")) {
            level.walls.push_back(ReadBox(wall));
        }
    }
    return level;
}

LevelData LoadLevelData(const std::string& sceneName) {
    const std::string relative = "levels/" + sceneName + ".json";
    const auto json = engine::Resources::LoadJson(relative);
    if (!json) {
        throw engine::AssetError(engine::Resources::PathOf(relative).string() +
                                 ": no such level file");
    }
    return ParseLevelData(engine::Resources::PathOf(relative).string(), json->dump());
}

}  // namespace Main::Scripts
