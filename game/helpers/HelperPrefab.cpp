/*
 * Assembles a helper in code and wires its components together. The character comes first, because
 * its parts supply the animator, the shirt renderers and the stack point used later. The state
 * machine is added next to last in importance of order: its references are filled in only after it
 * exists, while the stack, agent and sign are created on the way. The fill bar controller must
 * exist before the sign, which hands it its bar.
 */
#include "game/helpers/HelperPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/bank/Bank.h"
#include "game/helpers/HelperAnimatorController.h"
#include "game/helpers/HelperBeforeAwaken.h"
#include "game/helpers/HelperFillbarController.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/scenes/level/Models.h"

namespace Main::Scripts {
namespace {

// Used for both the trigger and the agent. The trigger's centre lies at half of it, 0.85, so the
// capsule spans 0 to 1.7 above the root.
constexpr float kBodyHeight = 1.7f;
// Wider than the body, so that standing beside the bank's wall counts as being at the bank.
constexpr float kReach = 0.8f;
constexpr float kWalkSpeed = 3.0f;
// Smaller than kReach by 0.35, so the trigger extends that far beyond the agent's own radius.
constexpr float kAgentRadius = 0.45f;
constexpr float kSignHeight = 2.45f;
constexpr glm::vec4 kSignInk{0.14f, 0.16f, 0.22f, 1.0f};
constexpr glm::vec4 kBarFill{1.0f, 0.62f, 0.16f, 1.0f};

void AddTrigger(engine::SceneObject& root) {
    root.AddComponent<engine::PhysicsBody>();
    auto& trigger = root.AddComponent<engine::CapsuleCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(kReach);
    trigger.SetHeight(kBodyHeight);
    trigger.SetCenter({0.0f, kBodyHeight * 0.5f, 0.0f});
}

engine::NavAgent& AddAgent(engine::SceneObject& root) {
    auto& agent = root.AddComponent<engine::NavAgent>();
    agent.speed = kWalkSpeed;
    agent.acceleration = 12.0f;
    agent.angularSpeed = 360.0f;
    agent.radius = kAgentRadius;
    agent.height = kBodyHeight;
    return agent;
}

// The label is a child of the sign, so y counts from there: the offer at 0.3 hangs 2.45 + 0.3 =
// 2.75 above the root.
engine::WorldLabel& AddLabel(engine::SceneObject& sign, const char* name, const char* text, float y,
                             float height, glm::vec4 color) {
    engine::SceneObject& object = sign.world().CreateObject(name, &sign.transform());
    object.transform().SetLocalPosition({0.0f, y, 0.0f});
    auto& label = object.AddComponent<engine::WorldLabel>(text, height);
    label.color = color;
    label.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}

// "HireMeUI": the sleeping helper's snore, the offer and the bar that fills while the player
// stands beside it.
engine::SceneObject& AddHireSign(engine::SceneObject& root, HelperFillbarController& fillbar) {
    engine::SceneObject& sign = root.world().CreateObject("HireMeUI", &root.transform());
    sign.transform().SetLocalPosition({0.0f, kSignHeight, 0.0f});
    AddLabel(sign, "Snore", "z Z", 0.75f, 0.35f, kSignInk);
    AddLabel(sign, "Offer", "HIRE ME", 0.3f, 0.4f, kBarFill);
    engine::SceneObject& bar = root.world().CreateObject("Fillbar", &sign.transform());
    auto& worldBar = bar.AddComponent<engine::WorldBar>();
    worldBar.fillColor = kBarFill;
    worldBar.size = {1.1f, 0.16f};
    // The controller was created without a bar and gets it here; its methods skip the drawing as
    // long as there is none.
    fillbar.fillbar = worldBar;
    return sign;
}

StackMoney& AddStack(engine::SceneObject& root, engine::SceneObject& stackPoint, int32_t capacity) {
    auto& stack = root.AddComponent<StackMoney>();
    stack.stackStartPoint = &stackPoint.transform();
    // Two bundles side by side, centred on the back, five high: a trip's notes stay below
    // the helper's head.
    stack.stackLimitX = 2;
    stack.stackLimitY = 5;
    // Shifts the start half a column gap to the left, so columns at 0 and xOffset end up at
    // -xOffset / 2 and +xOffset / 2 around the old point. Adding to the local position keeps the
    // height and depth the character gave it.
    stackPoint.transform().SetLocalPosition(stackPoint.transform().localPosition() +
                                            glm::vec3(-0.5f * stack.xOffset, 0.0f, 0.0f));
    stack.stackSize = capacity;
    stack.isPlayer = false;
    return stack;
}

}  // namespace

HelperStateMachine& BuildHelper(const HelperSetup& setup, UnlockableFieldController& field,
                                Bank* bank) {
    engine::SceneObject& root = engine::World::Current().CreateObject("Helper");
    root.transform().SetPosition(setup.position);
    root.transform().SetEulerAngles({0.0f, setup.yaw, 0.0f});

    Models::CharacterLook look = Models::CharacterLook::Helper();
    // Replaces the look's shirt colour before the character is built; GetReadyHelper later puts
    // awakenColor on the same renderers.
    look.shirt = Models::Palette::kSleepingHelperShirt;
    const Models::CharacterParts parts = Models::AddCharacter(root, look);
    AddTrigger(root);

    auto& animator = root.AddComponent<HelperAnimatorController>();
    animator.animator = parts.animator;
    auto& sleeping = root.AddComponent<HelperBeforeAwaken>();
    for (engine::MeshRenderer* shirt : parts.shirt) {
        sleeping.meshRenderer.emplace_back(shirt);
    }
    sleeping.awakenColor = Models::Palette::kHelperShirt;
    auto& fillbar = root.AddComponent<HelperFillbarController>();

    auto& helper = root.AddComponent<HelperStateMachine>();
    // The helper keeps both references: spawnPoint holds the list of notes that HarvestMoney draws
    // from, and the controller is the field as a whole.
    helper.field = field.spawnPoint;
    helper.UnlockableFieldController = &field;
    helper.stack = &AddStack(root, *parts.stackPoint, setup.capacity);
    helper.navMeshAgent = &AddAgent(root);
    // May be null: GoBank then ends before any walk or deposit.
    helper.bank = bank;
    helper.helperAnimatorController = animator;
    helper.helperBeforeAwaken = sleeping;
    helper.helperFillbarController = fillbar;
    // Needs the fill bar controller from above, since building the sign also connects the bar to
    // it.
    helper.hireMeUI = &AddHireSign(root, fillbar);
    return helper;
}

}  // namespace Main::Scripts
