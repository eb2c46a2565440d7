/*
 * Builds the tutorial's canvas, hints and helper components in code for one level. BuildTutorial
 * creates each hint hidden, gives two of them a hand with a path, and picks the paths' targets
 * from the fields and unlock points already in the world, so those must be created first. FtueUI
 * is added once the hints it looks up exist, and the petrol hint goes straight to FTUEManager
 * instead.
 */
#include "game/tutorial/TutorialPrefab.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/levels/StickmanTakeFlightController.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/FtueUI.h"
#include "game/tutorial/PathFtue.h"
#include "game/tutorial/UnlockPointHint.h"
#include "game/ui/UiLayout.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::Tutorial {
namespace {

using namespace UiLayout;
using GamePlay::InteractionTriggers::UnlockTrigger;

// Where a finger steering the character goes down: the middle of the screen, a little low.
constexpr glm::vec2 kJoystickPress{0.0f, -250.0f};
constexpr float kHandSpeed = 700.0f;
constexpr glm::vec4 kHandShadow{0.08f, 0.1f, 0.16f, 0.35f};

// A white pointing hand, its fingertip at the rectangle's centre so that the path's points
// are where it presses.
engine::UiRect& AddHand(engine::Transform& hint) {
    engine::UiRect& hand = AddRect(hint, "Hand", {.size = {40.0f, 40.0f}});
    // The shadow parts are added first, so the white ones, as later siblings, are drawn over them.
    for (const bool shadow : {true, false}) {
        const glm::vec2 offset = shadow ? glm::vec2(8.0f, -8.0f) : glm::vec2(0.0f);
        const glm::vec4 colour = shadow ? kHandShadow : Colors::kWhite;
        // The pivot is the top edge, so the finger reaches from y = 20 down to -100. The palm
        // below starts at -70, and the overlap of 30 units joins the two shapes.
        AddImage(hand.transform(), "Finger",
                 {.pivot = {0.5f, 1.0f},
                  .position = offset + glm::vec2(0.0f, 20.0f),
                  .size = {44.0f, 120.0f}},
                 colour)
            .raycastTarget = false;
        AddImage(hand.transform(), "Palm",
                 {.pivot = {0.35f, 1.0f},
                  .position = offset + glm::vec2(0.0f, -70.0f),
                  .size = {130.0f, 120.0f}},
                 colour)
            .raycastTarget = false;
    }
    return hand;
}

engine::SceneObject& AddHint(engine::Transform& canvas, const char* name, const char* caption) {
    engine::UiRect& hint = AddStretched(canvas, name);
    // A null caption leaves the hint as an empty rectangle without a badge.
    if (caption) {
        engine::Image& badge =
            AddImage(hint.transform(), "Badge", {.anchor = {0.5f, 0.2f}, .size = {1000.0f, 140.0f}},
                     Colors::kBadge);
        // The badge takes no touches, so it does not block the drag or tap that the hint asks for.
        badge.raycastTarget = false;
        AddText(badge.transform(), "Caption", {.size = {960.0f, 140.0f}}, caption, 64.0f);
    }
    // Hidden before AddPath adds the hand's component, whose OnEnable works out positions for the
    // moment the hint is shown.
    hint.sceneObject().SetActive(false);
    return hint.sceneObject();
}

PathFtue& AddPath(engine::SceneObject& hint) {
    auto& path = hint.AddComponent<PathFtue>();
    path.handT = AddHand(hint.transform());
    return path;
}

// The field open from the start: where the first notes grow.
engine::SceneObject* FirstNotes(engine::World& world) {
    for (UnlockableFieldController* field : world.FindObjectsOfType<UnlockableFieldController>()) {
        // The first match wins. If there is none the result is null, and the path point that uses
        // it stays at its own targetPos.
        if (field->isOpenedBefore && field->unlockableField) {
            return &field->unlockableField->sceneObject();
        }
    }
    return nullptr;
}

// The closed field with the lowest price, and its unlock point.
UnlockTrigger* FirstFieldToBuy(engine::World& world) {
    UnlockTrigger* cheapest = nullptr;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (UnlockTrigger* point : world.FindObjectsOfType<UnlockTrigger>()) {
        const GroundID* ground = point->groundID.get();
        const UnlockSystem::Unlockable* payment = point->unlockable.get();
        // Skips points that have no field to open, are open already or have nothing to pay. The
        // check for empty requirements also protects the front() call below.
        if (!ground || !ground->_unlockableFieldController || ground->IsOpened() || !payment ||
            payment->requirements.empty()) {
            continue;
        }
        // Only the first requirement counts as the price. The strict comparison keeps the earlier
        // point on a tie: of 50, 30 and 30, the first 30 is chosen.
        if (const int32_t price = payment->requirements.front().requiredAmount; price < lowest) {
            lowest = price;
            cheapest = point;
        }
    }
    return cheapest;
}

}  // namespace

void BuildTutorial(engine::World& world, engine::Transform& hudRoot, bool tutorialLevel) {
    engine::UiRect& canvas = AddStretched(hudRoot, "FtueUI");
    // Under the HUD: the hints point into the world, and the screens the HUD opens cover them.
    canvas.transform().SetAsFirstSibling();
    engine::SceneObject& joystick =
        AddHint(canvas.transform(), "JoystickFtue", "HOLD AND DRAG TO MOVE");
    PathFtue& drag = AddPath(joystick);
    // Both points are pressed, so the finger goes down at the fixed start and drags to the first
    // notes. As isLooped stays false, each round jumps back to the start. The second targetPos is
    // only a placeholder that PathFtue replaces when the target exists.
    drag.points = {{.shouldFingerPress = true,
                    .target = {},
                    .handSpeed = kHandSpeed,
                    .targetPos = kJoystickPress},
                   {.shouldFingerPress = true,
                    .target = FirstNotes(world),
                    .handSpeed = kHandSpeed,
                    .targetPos = {}}};
    engine::SceneObject& toPoint = AddHint(canvas.transform(), "DragFtue", "STAND HERE TO BUY");
    PathFtue& tap = AddPath(toPoint);
    // Null when no closed field can be bought; the tap hint then has no target, and
    // UnlockPointHint is not added further down.
    UnlockTrigger* firstBuy = FirstFieldToBuy(world);
    engine::SceneObject* point = firstBuy ? &firstBuy->sceneObject() : nullptr;
    // Two points on one target make a tap: the hand is already in place, so both moves end at
    // once, and a round is the 0.3 second wait of the press and the 0.2 of the release.
    tap.points = {
        {.shouldFingerPress = true, .target = point, .handSpeed = kHandSpeed, .targetPos = {}},
        {.shouldFingerPress = false, .target = point, .handSpeed = kHandSpeed, .targetPos = {}}};
    AddHint(canvas.transform(), "PathDragDropFtue", nullptr);
    // Added after its three hints, because FtueUI::OnCreate searches the children by name and does
    // not look again.
    canvas.sceneObject().AddComponent<FtueUI>();

    engine::SceneObject& petrolHint =
        AddHint(canvas.transform(), "PetrolFtue", "PETROL OPENS THE WAY TO THE PLANE");
    auto& manager = world.CreateObject("FTUEManager").AddComponent<FTUEManager>();
    // The hint and planeArea are set after the component is added, which works because FTUEManager
    // reads them only when petrol is picked up.
    manager.petrolFTUE = &petrolHint;
    // A level without a take-off controller leaves planeArea empty.
    if (const auto* takeOff = Cutscene::StickmanTakeFlightController::Instance()) {
        manager.planeArea = takeOff->plane;
    }

    // The pointer to the first purchase is given the same field, target and hand path as the tap
    // hint, so both lead to one unlock point.
    if (tutorialLevel && firstBuy) {
        auto& hint = canvas.sceneObject().AddComponent<UnlockPointHint>();
        hint.ground = firstBuy->groundID;
        hint.point = point;
        hint.hint = tap;
    }
}

}  // namespace Main::Scripts::Tutorial
