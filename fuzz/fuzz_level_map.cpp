// Reads arbitrary text, or edits of a valid map (JsonEdits.h), as a level map through the
// game's own loader, and builds the level from every map it accepts: a bad map must stop with an
// AssetError naming the file, and an accepted one must build and run without a crash, a hang or
// memory beyond the map's limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "JsonEdits.h"
#include "QuietLog.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/AssetError.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelScene.h"

namespace {

// A small valid level: its main expansion area, an open field, a field for sale, a bank and
// a helper and the three upgrade pads.
const std::string kValidMap = R"({
  "groundSize": [30, 40], "playerStart": [0, 0, -10],
  "camera": {"offset": [0, 14, -11.5], "aim": [0, 0, 3], "fieldOfView": 50},
  "grounds": [
    {"kind": "expansion", "name": "Area", "position": [0, 0, 20], "size": [10, 10],
     "unlockPoint": [0, 0, -4], "last": true,
     "requirements": [{"type": "Money", "amount": 100}, {"type": "Petrol", "amount": 1}],
     "walls": [{"position": [0, 0, 15], "size": [10, 1.5, 0.5]}],
     "greyVolume": {"position": [0, 0, 20], "size": [10, 3, 10]}},
    {"kind": "field", "name": "F1", "position": [0, 0, 0], "requirements": [],
     "grid": [2, 2], "interval": 1, "openFromStart": true},
    {"kind": "field", "name": "F2", "position": [5, 0, 0], "size": [3, 4],
     "unlockPoint": [0, 0, -3], "petrolCan": [2, 0, 0],
     "requirements": [{"type": "Money", "amount": 20}], "grid": [2, 3], "interval": 1}
  ],
  "banks": [{"position": [-5, 0, 0], "yaw": 90}],
  "walls": [{"position": [0, 0, -20], "size": [30, 1.5, 0.6]}],
  "helpers": [{"field": "F1", "position": [1.5, 0, 0], "yaw": 90, "capacity": 4, "bank": 0}],
  "upgradePads": {"costTable": [0, 10, 30],
    "pads": [{"kind": "player", "position": [-3, 0, -8]},
             {"kind": "hoverboard", "position": [3, 0, -8]},
             {"kind": "magnet", "position": [6, 0, -8]}]}
})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    engine::Prefs::OpenInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        fuzz::EditedOrWhole(kValidMap, std::string(reinterpret_cast<const char*>(data), size));
    Main::Scripts::LevelData level;
    try {
        level = Main::Scripts::ParseLevelData("fuzz.json", text);
    } catch (const engine::AssetError& error) {
        if (std::string(error.what()).rfind("fuzz.json: ", 0) != 0) {
            std::abort();  // every message names the file first
        }
        return 0;
    }
    engine::Prefs::DeleteAll();
    engine::World world;
    world.scenes().Register("Fuzz",
                            [&](engine::Scene&) { Main::Scripts::BuildLevelScene(world, level); });
    world.scenes().LoadSceneNow("Fuzz");
    world.Step(1.0f / 60.0f);
    return 0;
}
