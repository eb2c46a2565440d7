/*
 * Assembles the player character in code: MakePlayer instantiates a prefab whose builder is Build,
 * and returns the hub. Build adds the body and controller, then the visible character, then the
 * game components, and wires them together from the objects made so far. The parts are created and
 * enabled once the build is done, so the references set here are in place when their OnCreate and
 * OnEnable run. The helpers before it each make one kind of child: trigger volumes, caps, the full
 * sign and the path preview.
 */
#include "game/player/PlayerPrefab.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsBody.h"
#include "game/money/StackMoney.h"
#include "game/player/MagnetTrigger.h"
#include "game/player/MoneyTrigger.h"
#include "game/player/ObliquePathPreview.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTriggerController.h"
#include "game/player/PlayerVehicleController.h"
#include "game/scenes/level/Models.h"

namespace Main::Scripts {
namespace {

constexpr float kCharacterRadius = 0.35f;
constexpr float kCharacterHeight = 1.7f;
// The reach for notes: a little wider than the body; the magnet pulls from much further.
constexpr float kMoneyReach = 0.6f;
constexpr float kMagnetReach = 2.5f;
// Clears the 1.7 high body and the caps at 1.72.
constexpr float kSignHeight = 2.3f;
// Minutes a ride's raised stack point stays up.
constexpr float kVehicleMinutes = 1.0f;

// The cosmetic prizes, in the order they are granted: caps of three colours.
constexpr float kCapHeight = 1.72f;

// Adds a child capsule that follows the character and reports contacts without blocking. Its
// centre at half the height, 0.85, makes it reach from the ground to the top of the body.
engine::CapsuleCollider& AddVolume(engine::SceneObject& root, const char* name, float reach) {
    engine::SceneObject& volume = root.world().CreateObject(name, &root.transform());
    auto& capsule = volume.AddComponent<engine::CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetRadius(reach);
    capsule.SetHeight(kCharacterHeight);
    capsule.SetCenter({0.0f, kCharacterHeight * 0.5f, 0.0f});
    return capsule;
}

void AddSkins(engine::SceneObject& model, PlayerModelController& skins) {
    // The order of the colours is the order of the skin indexes that PlayerModelController stores,
    // so reordering them changes which cap a saved index shows.
    for (const glm::vec4& color : kPlayerSkinColors) {
        engine::SceneObject& skin = model.world().CreateObject("Skin", &model.transform());
        auto& cap = skin.AddComponent<engine::MeshRenderer>(engine::Primitive::Cylinder, color);
        cap.meshOffset = {0.0f, kCapHeight, 0.0f};
        cap.meshScale = {0.42f, 0.12f, 0.42f};
        skin.SetActive(false);
        skins.skins.emplace_back(skin);
    }
}

// The full sign: the label's parent object, hidden until the stack fills.
engine::WorldLabel& AddFullSign(engine::SceneObject& root) {
    engine::SceneObject& sign = root.world().CreateObject("MaxCapacity", &root.transform());
    sign.transform().SetLocalPosition({0.0f, kSignHeight, 0.0f});
    // The text needs this object between itself and the root: Player takes the label's parent as
    // the sign, so a label placed directly under the root would make the whole character the sign.
    engine::SceneObject& text = root.world().CreateObject("MaxCapacityText", &sign.transform());
    auto& label = text.AddComponent<engine::WorldLabel>(Player::MaxText, 0.45f);
    label.color = {1.0f, 0.25f, 0.2f, 1.0f};
    label.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
    sign.SetActive(false);
    return label;
}

// The developer's path preview, its line on a child object of its own.
void AddPathPreview(engine::SceneObject& root) {
    engine::SceneObject& path = root.world().CreateObject("ObliquePath", &root.transform());
    auto& line = path.AddComponent<engine::LineRenderer>();
    line.width = 0.08f;
    line.color = {1.0f, 0.85f, 0.1f, 1.0f};
    line.visible = false;
    root.AddComponent<ObliquePathPreview>().line = line;
}

void Build(engine::SceneObject& root) {
    engine::World& world = root.world();
    root.AddComponent<engine::PhysicsBody>();
    auto& controller = root.AddComponent<engine::CharacterController>();
    controller.SetRadius(kCharacterRadius);
    controller.SetHeight(kCharacterHeight);
    controller.SetCenter({0.0f, kCharacterHeight * 0.5f, 0.0f});

    const Models::CharacterParts look = Models::AddCharacter(root);
    engine::SceneObject& stackPoint =
        look.stackPoint ? *look.stackPoint : world.CreateObject("StackPoint", &root.transform());

    auto& player = root.AddComponent<Player>();
    auto& triggers = root.AddComponent<PlayerTriggerController>();
    auto& movement = root.AddComponent<PlayerMovement>();
    root.AddComponent<PlayerInput>();
    auto& money = root.AddComponent<PlayerMoney>();
    auto& animation = root.AddComponent<PlayerAnimationController>();
    auto& vehicles = root.AddComponent<PlayerVehicleController>();
    auto& skins = root.AddComponent<PlayerModelController>();
    auto& stack = root.AddComponent<StackMoney>();
    AddPathPreview(root);

    auto& moneyVolume = AddVolume(root, "MoneyTrigger", kMoneyReach);
    auto& moneyTrigger = moneyVolume.sceneObject().AddComponent<MoneyTrigger>();
    auto& magnetVolume = AddVolume(root, "MagnetTrigger", kMagnetReach);
    auto& magnetTrigger = magnetVolume.sceneObject().AddComponent<MagnetTrigger>();
    // Matches the state after ChangeMoneyTriggers(false): the note volume on, the magnet volume
    // off. Each sits on its own object so that they can be switched separately.
    magnetVolume.sceneObject().SetActive(false);

    triggers.moneyTrigger = moneyTrigger;
    triggers.magnetTrigger = magnetTrigger;
    triggers.characterController = controller;
    triggers.magnet = look.magnet;

    movement.playerModel = &look.model->transform();
    movement._characterController = controller;

    vehicles.bicycle = look.bicycle;
    for (engine::SceneObject* roller : look.rollers) {
        vehicles.rollers.emplace_back(roller);
    }
    vehicles.hoverboard = look.hoverboard;
    // Riding lifts the body only; the stack point has its own lift.
    vehicles.playerModel = &look.figure->transform();
    vehicles.stackPoint = &stackPoint.transform();
    vehicles.vehicleTime = kVehicleMinutes;

    // The caps become children of the model that the movement turns, so they turn with it.
    AddSkins(*look.model, skins);
    stack.stackStartPoint = &stackPoint.transform();
    // A column two bundles wide on the back, centred: ten across would stick out to the side.
    stack.stackLimitX = 2;
    stack.stackLimitY = 10;
    // Moves the point back by half a bundle step, keeping the position it already had. With an
    // xOffset of 0.4 it shifts by -0.2, so two bundles 0.4 apart sit at -0.2 and 0.2.
    stackPoint.transform().SetLocalPosition(stackPoint.transform().localPosition() +
                                            glm::vec3(-0.5f * stack.xOffset, 0.0f, 0.0f));
    stack.isPlayer = true;

    // Other parts reach each other through these fields. PlayerMovement and PlayerInput copy some
    // of them when created or enabled, so one set later than that would stay null there.
    player.playerModelController = skins;
    player.playerMovement = movement;
    player.stackMoney = stack;
    player.playerMoney = money;
    player.playerAnimationController = animation;
    player.playerTriggerController = triggers;
    player.playerVehicleController = vehicles;
    player.model = look.model;
    player.maxCapacityText = AddFullSign(root);
}

}  // namespace

Player& MakePlayer(engine::World& world, glm::vec3 position) {
    const engine::Prefab prefab{"Player", Build};
    // The first number of the quaternion is w, so this is no rotation, which the movement's aim
    // point relies on.
    engine::SceneObject& root = world.Instantiate(prefab, position, glm::quat(1.0f, 0, 0, 0));
    // Build adds the Player to this root, so the lookup finds it.
    return *root.GetComponent<Player>();
}

}  // namespace Main::Scripts
