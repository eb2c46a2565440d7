/*
 * Turns a checked level map into live scene objects and ties maps to scene names. Registration
 * walks the selected scene lists, keeps the names that have a JSON map and stores a builder for
 * each, which loads the map anew whenever it runs. The build order matters because later steps
 * take what earlier ones made: the save manager's ground list goes to the gift boxes, banks,
 * helpers and super helper spawners, the banks go to both helper steps, and the player's transform
 * goes to the camera rig.
 */
#include "game/scenes/level/LevelScene.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/resources/Resources.h"
#include "game/bank/Bank.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/scene/GameSettings.h"
#include "game/money/GroundID.h"
#include "game/money/NavMeshAreaBaker.h"
#include "game/player/Player.h"
#include "game/player/PlayerPrefab.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelManagers.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/BankGlue.h"
#include "game/scenes/level/prefabs/CameraRigPrefab.h"
#include "game/scenes/level/prefabs/CutscenePrefab.h"
#include "game/scenes/level/prefabs/ExpansionPrefab.h"
#include "game/scenes/level/prefabs/FieldPrefab.h"
#include "game/scenes/level/prefabs/HelperGlue.h"
#include "game/scenes/level/prefabs/GiftBoxPrefab.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/scenes/level/prefabs/SuperHelperGlue.h"
#include "game/tutorial/TutorialPrefab.h"
#include "game/scenes/level/prefabs/UpgradePadPrefab.h"
#include "game/ui/HudPrefab.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

// The save manager numbers the grounds when it is created, so it is built before them and
// holds them in id order.
SaveManager& BuildGrounds(engine::World& world, const LevelData& level) {
    auto& saveManager = world.CreateObject("SaveManager").AddComponent<SaveManager>();
    saveManager.offset = level.offset;
    for (const LevelData::Ground& ground : level.grounds) {
        // Both builders return the ground's GroundID, so fields and expansions share one list in
        // map order. A helper's `ground` in the map is an index into level.grounds, so skipping or
        // reordering an entry here would pair helpers with the wrong field.
        GroundID& id = ground.kind == LevelData::Ground::Kind::Field
                           ? LevelPrefabs::BuildField(world, ground)
                           : LevelPrefabs::BuildExpansion(world, ground, level.look);
        saveManager.grounds.emplace_back(id);
    }
    return saveManager;
}

// The start area's floor and the walls around the map.
void BuildMap(engine::World& world, const LevelData& level) {
    engine::SceneObject& floor = world.CreateObject("Floor");
    Models::AddGround(floor, level.groundSize, level.look.grass);
    Models::AddCountryside(floor, level.groundSize, level.look.grass);
    auto& walkable = floor.AddComponent<engine::NavWalkable>();
    // The map's ground size is a vec2 holding x and z, so its y becomes the depth here: the
    // default 30 by 40 gives {30, 0, 40}.
    walkable.size = {level.groundSize.x, 0.0f, level.groundSize.y};
    // Fields that open ask it to bake the helpers' walking mesh again.
    floor.AddComponent<NavMeshAreaBaker>();
    engine::SceneObject& walls = world.CreateObject("Walls");
    for (size_t i = 0; i < level.walls.size(); ++i) {
        engine::SceneObject& wall =
            LevelPrefabs::Blocker(walls, "Wall" + std::to_string(i), level.walls[i]);
        Models::AddWall(wall, level.walls[i].size, level.look.wall);
    }
}

// Joins the two lists with the tutorial scenes first. A name found in both comes out twice, which
// LevelSceneNames sorts out, and without selected settings the result is empty, so no level gets
// registered.
std::vector<std::string> SceneListNames() {
    std::vector<std::string> names;
    const auto settings = Tavo::Corrin::GameSettings::SelectedSceneLoadSettings();
    if (!settings) {
        return names;
    }
    for (const auto* list : {&settings->tutorialScenes, &settings->gameSceneList}) {
        for (const auto& scene : *list) {
            names.push_back(scene.Name());
        }
    }
    return names;
}

}  // namespace

void BuildLevelScene(engine::World& world, const LevelData& level) {
    const SaveManager& saveManager = BuildGrounds(world, level);
    LevelPrefabs::BuildGiftBoxes(level, saveManager.grounds);
    BuildMap(world, level);
    const std::vector<engine::Ref<Bank>> banks =
        LevelPrefabs::BuildBanks(level, saveManager.grounds);
    // The player is made whole at once, and its steering looks up the camera and the HUD's
    // joystick as it is made: those come first.
    LevelPrefabs::BuildMainCamera(world, level);
    const HudParts hud = BuildHud();
    Player& player = MakePlayer(world, level.playerStart);
    LevelPrefabs::BuildCameraRig(world, level, player.transform());
    LevelPrefabs::BuildHelpers(level, saveManager.grounds, banks);
    LevelPrefabs::BuildSuperHelperSpawners(level, saveManager.grounds, banks);
    BuildLevelManagers(world);
    LevelPrefabs::BuildCutscenes(world, level);
    Tutorial::BuildTutorial(world, hud.root->transform(), level.tutorial);
    // The upgrade stations are built against the in-game screen's transform, so a HUD without that
    // screen leaves the level without them.
    if (auto* screen = hud.inGameUI.get()) {
        LevelPrefabs::BuildUpgrades(world, level, screen->transform());
    }
}

// Keeps the first occurrence of a name and drops later ones, so the list order survives: tutorial
// scenes {A, B} and game scenes {B, C}, all with maps, give A, B, C. A listed scene without a map
// file is skipped silently.
std::vector<std::string> LevelSceneNames() {
    std::vector<std::string> levels;
    for (const std::string& name : SceneListNames()) {
        const bool hasMap = std::filesystem::is_regular_file(engine::Resources::Root() / "levels" /
                                                             (name + ".json"));
        if (hasMap && std::find(levels.begin(), levels.end(), name) == levels.end()) {
            levels.push_back(name);
        }
    }
    return levels;
}

void RegisterLevelScenes(engine::World& world) {
    for (const std::string& name : LevelSceneNames()) {
        // The name is captured by copy because the list it comes from is gone once registration
        // ends. The world is captured by reference, so it has to outlive the registered builders.
        world.scenes().Register(
            name, [&world, name](engine::Scene&) { BuildLevelScene(world, LoadLevelData(name)); });
    }
}

}  // namespace Main::Scripts
