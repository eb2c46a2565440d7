/*
 * Turns the running scene into a snapshot of positions, counts, prices and button points, from
 * which a decision can be made without touching game objects. LookAtLevel empties the view, reads
 * the screen and finger state, and stops there when no player or HUD exists; otherwise the HUD,
 * the player, the stores of money and petrol, and the world's objects are read in turn. The
 * helpers write into that one shared view, and an object that is not found leaves the view's
 * default in place. JoystickUnder stands apart: it asks the live interface about a single point
 * and needs no snapshot.
 */
#include "game/autoplay/LevelView.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/autoplay/RewardsView.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/SaveManager.h"
#include "game/helpers/HelperPromptUI.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolManager.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/rewards/HoverTimerController.h"
#include "game/services/RwManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "game/unlock/GroundPayment.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "game/upgrades/ButtonBase.h"
#include "game/upgrades/CapacityController.h"
#include "game/upgrades/HarvestSpeedController.h"
#include "game/upgrades/HoverRewardUpgradeWorldController.h"
#include "game/upgrades/MoneyManager.h"
#include "game/upgrades/PlayerUpgradeWorldController.h"
#include "game/upgrades/SkillManager.h"
#include "game/upgrades/UpgradeButtonManager.h"

namespace Main::Scripts::Autoplay {
namespace {

using Tavo::Corrin::UI::InGame::InGameUI;
using RequirementType = Velmora::UnlockSystem::Requirements::RequirementType;

// A null reference counts as hidden, so scene references that may be unset can be passed in
// unchecked.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

// Where a widget of a screen canvas is drawn now, in screen pixels.
std::optional<glm::vec2> OnScreen(const engine::Transform& widget) {
    // The nearest canvas above the widget may be nested in another, so the conversion to pixels is
    // done by its root canvas. Without a canvas, or when the conversion reports failure, there is
    // no point to tap.
    const auto* canvas = widget.sceneObject().GetComponentInParent<engine::Canvas>();
    glm::vec2 screen{0.0f};
    if (canvas && canvas->rootCanvas().WorldToScreenPoint(widget.position(), screen)) {
        return screen;
    }
    return std::nullopt;
}

// Where a shown widget is on the screen; none when it is hidden or on no screen canvas.
std::optional<glm::vec2> OnScreen(const engine::Component* widget) {
    if (!widget || !widget->sceneObject().activeInHierarchy()) {
        return std::nullopt;
    }
    return OnScreen(widget->transform());
}

// A requirement the place does not have counts as nothing left, and an overpaid one is held at
// zero: a remainder of -3 gives 0, so one place cannot lower the sum in moneyStillAsked.
int32_t Left(UnlockSystem::Unlockable& payment, RequirementType type) {
    const auto* requirement = payment.GetRequirementOf(type);
    return requirement ? std::max(0, requirement->Remaining()) : 0;
}

// A button that is shown at its full size: one still growing in may not be hit yet.
template <class Widget>
std::optional<glm::vec2> ButtonAt(const engine::Ref<Widget>& button) {
    constexpr float kFullSize = 0.99f;
    // Only the x scale is looked at. A button at 0.8 of its size gives no point yet, and the same
    // button at 1.0 does, so a prompt can be open for some frames while its buttons are still
    // absent from the view.
    if (!button || !button->sceneObject().activeInHierarchy() ||
        button->transform().localScale().x < kFullSize) {
        return std::nullopt;
    }
    return OnScreen(button->transform());
}

void LookAtHelperPrompt(const HelperPromptUI& prompt, LevelView& view) {
    // Set apart from the button points, so that a caller can tell an open prompt whose buttons are
    // not ready from no prompt at all.
    view.helperPromptOpen = prompt.sceneObject().activeInHierarchy();
    if (view.helperPromptOpen) {
        view.claimAt = ButtonAt(prompt.claimButton);
        view.cancelAt = ButtonAt(prompt.cancelButton);
    }
}

void LookAtHud(const InGameUI& hud, LevelView& view) {
    view.started = hud.isStarted;
    view.ended = Shown(hud.successPanel);
    if (view.ended) {
        view.continueAt = OnScreen(hud.tapToContinueBtn.get());
    }
    const BankUI* panel = hud.bankUI.get();
    view.bankPanelOpen = panel && panel->sceneObject().activeInHierarchy();
    // These buttons are looked up only while the panel is up, and need just to be shown: unlike
    // those of the hiring prompt, they are not held back until they reach full size.
    if (view.bankPanelOpen) {
        view.withdrawAt = OnScreen(panel->withdrawButton.get());
        view.takeEverythingAt = OnScreen(panel->interestButton.get());
    }
    if (const HelperPromptUI* prompt = hud.helperPromptUI.get()) {
        LookAtHelperPrompt(*prompt, view);
    }
    LookAtRewardScreen(hud, view);
    if (const engine::FloatingJoystick* joystick = hud.floatingJoystick.get()) {
        const auto* canvas = joystick->sceneObject().GetComponentInParent<engine::Canvas>();
        // The radius is in canvas units while gestures are in pixels, so it is multiplied by the
        // root canvas's scale: a radius of 100 at a scale of 1.5 reaches 150 pixels. Without a
        // joystick the view keeps its default reach.
        const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
        view.joystickReach = joystick->backgroundRadius * scale;
    }
}

void LookAtPlayer(const Player& player, LevelView& view) {
    view.player = player.transform().position();
    // Without a stack both numbers stay 0, and stackFull() then answers true because 0 >= 0.
    if (const StackMoney* stack = player.stackMoney.get()) {
        view.notesCarried = stack->currentObjCount;
        view.capacity = stack->stackSize;
    }
    if (const PlayerTriggerController* contacts = player.playerTriggerController.get()) {
        // True only in the state where ordinary contacts are off but a touch may bring them back;
        // with both flags off, waiting for a touch is not reported.
        view.contactsWaitForTouch = !contacts->canTrigger && contacts->canTriggerClickable;
    }
}

void LookAtNotes(const SpawnMoney& field, LevelView& view, size_t& fieldsSeen) {
    // fieldsSeen starts at 0 and grows by one per call, so it is never past the end of the list
    // and one new slot is enough. Slots left from the last look are reused with their storage.
    if (fieldsSeen == view.fieldNotes.size()) {
        view.fieldNotes.emplace_back();
    }
    std::vector<glm::vec3>& notes = view.fieldNotes[fieldsSeen++];
    // The slot may still hold the last look's notes, since LookAtLevel hands the outer list over
    // without emptying the inner ones.
    notes.clear();
    for (const engine::Ref<engine::Transform>& note : field._createdObjects) {
        // The field's list can hold empty references and inactive notes; neither is lying there to
        // be collected.
        if (note && note->sceneObject().activeInHierarchy()) {
            notes.push_back(note->position());
        }
    }
}

void LookAtGround(const GroundID& ground, LevelView& view, size_t& fieldsSeen) {
    // An open ground returns from this branch whatever it holds, so a ground is never listed both
    // as a field to harvest and as a place to pay.
    if (ground.IsOpened()) {
        if (const auto* field = ground._unlockableFieldController.get()) {
            // An open ground without a spawner takes no slot, so a position in fieldNotes counts
            // open fields that have one and is not an index into the list of grounds.
            if (const SpawnMoney* spawner = field->spawnPoint.get()) {
                LookAtNotes(*spawner, view, fieldsSeen);
            }
        }
        return;
    }
    UnlockSystem::Unlockable* payment = PaymentOf(ground);
    if (!payment) {
        return;
    }
    const auto* point =
        payment->sceneObject().GetComponentInChildren<GamePlay::InteractionTriggers::UnlockTrigger>(
            false);
    // Without an unlock trigger there is nowhere to stand and pay, so the ground is left out, and
    // its price is missing from moneyStillAsked too.
    if (!point) {
        return;
    }
    view.closedPlaces.push_back({.name = ground.name(),
                                 .point = point->transform().position(),
                                 .moneyLeft = Left(*payment, RequirementType::Money),
                                 .petrolLeft = Left(*payment, RequirementType::Petrol),
                                 .expansion = ground.ExpandController() != nullptr});
}

// A helper is worth hiring once its field is open and grows notes for it.
void LookAtHelper(const HelperStateMachine& helper, LevelView& view) {
    // The ground is reached through the helper's field. A helper with no field, or a field with no
    // ground, gives null here and is not listed.
    const UnlockableFieldController* field = helper.UnlockableFieldController.get();
    const GroundID* ground = field ? field->groundID.get() : nullptr;
    if (!helper.IsAwaken() && Shown(helper.hireMeUI) && ground && ground->IsOpened()) {
        view.sleepingHelpers.push_back(helper.transform().position());
    }
}

// The price of a skill's next level, and the middle of its button (its level line).
LevelView::Upgrade LookAtUpgrade(const UpgradeButton::ButtonBase* button, int32_t level,
                                 bool panelOpen) {
    LevelView::Upgrade upgrade;
    const auto* prices = UpgradeButton::MoneyManager::Instance();
    // A price of 0 stands for no price list being found, so it should not be read as a free
    // upgrade without checking.
    upgrade.price = prices ? prices->PriceFrom(level) : 0;
    // The price is filled in even while the panel is closed, so a purchase can be weighed from
    // afar; the button's point needs the panel open.
    if (panelOpen && button && button->_levelText) {
        upgrade.at = OnScreen(button->_levelText->transform());
    }
    return upgrade;
}

void LookAtUpgrades(engine::World& world, LevelView& view) {
    namespace WorldUI = UI::UpgradeUI::Scripts::WorldUI;
    using UpgradeButton::SkillManager;
    if (const auto* pad = world.FindObjectOfType<WorldUI::PlayerUpgradeWorldController>()) {
        view.upgradePad = pad->transform().position();
    }
    const auto* panel = UpgradeButton::UpgradeButtonManager::Instance();
    // Open once it has popped up to full size.
    constexpr float kOpenScale = 0.95f;
    // The size is read from the panel's first child, not from the panel itself, and the check for
    // children must come before front(). A first child at 0.9 still counts as closed, one at 0.97
    // as open.
    view.upgradePanelOpen = panel && !panel->transform().children().empty() &&
                            panel->transform().children().front()->localScale().x >= kOpenScale;
    // Both skills are pushed even if a controller is not found, which leaves only the button's
    // point empty. The order is fixed: entry 0 is capacity and entry 1 is harvest speed.
    view.upgrades.push_back(
        LookAtUpgrade(world.FindObjectOfType<UpgradeButton::CapacityController>(),
                      SkillManager::CurrentCapacityLevel(), view.upgradePanelOpen));
    view.upgrades.push_back(
        LookAtUpgrade(world.FindObjectOfType<UpgradeButton::HarvestSpeedController>(),
                      SkillManager::CurrentHarvestSpeedLevel(), view.upgradePanelOpen));
    if (const auto* pad = world.FindObjectOfType<WorldUI::HoverRewardUpgradeWorldController>()) {
        view.hoverPad = pad->transform().position();
    }
    const RwManager* ads = RwManager::Instance();
    view.videoReady = ads && ads->IsRewardedVideoAvailable();
    const auto* hover = Reward::Skill::HoverTimerController::Instance();
    view.riding = hover && hover->IsRunning();
}

void LookAtWorld(engine::World& world, LevelView& view) {
    world.ForEachObjectOfType<PetrolTrigger>([&view](const PetrolTrigger& can) {
        if (Shown(can.trigger)) {
            // The position is that of the can's trigger object, the one whose being shown was just
            // checked, not that of the component holding it.
            view.cans.push_back(can.trigger->transform().position());
        }
    });
    world.ForEachObjectOfType<HelperStateMachine>(
        [&view](const HelperStateMachine& helper) { LookAtHelper(helper, view); });
    LookAtGiftBoxes(world, view);
    if (const BankTrigger* door = world.FindObjectOfType<BankTrigger>()) {
        view.bankDoor = door->transform().position();
        if (const engine::Transform* building = door->transform().parent()) {
            // The direction runs from the building's origin to the door, flattened so that a
            // height difference does not tilt it. With the building at (0, 2, 0) and the door at
            // (3, 0, 4), (3, -2, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8).
            glm::vec3 out = *view.bankDoor - building->position();
            out.y = 0.0f;
            // Normalizing a zero vector would give no usable direction, so a door straight above
            // or below the building's origin keeps the default way out.
            if (glm::length(out) > 0.0f) {
                view.bankWayOut = glm::normalize(out);
            }
        }
    }
    size_t fieldsSeen = 0;
    if (const SaveManager* grounds = SaveManager::Instance()) {
        for (const engine::Ref<GroundID>& ground : grounds->grounds) {
            if (ground) {
                LookAtGround(*ground, view, fieldsSeen);
            }
        }
    }
    // Drops slots beyond the fields seen this time: after a look with three open fields, one with
    // two must not leave the third field's old notes behind. With no save manager the list ends up
    // empty.
    view.fieldNotes.resize(fieldsSeen);
    LookAtUpgrades(world, view);
    if (const engine::Camera* camera = engine::Camera::main()) {
        view.cameraForward = camera->transform().forward();
        view.cameraRight = camera->transform().right();
    }
}

}  // namespace

bool LevelView::noNotesLying() const {
    // Also true when there are no open fields at all, as all_of holds for an empty range.
    return std::all_of(fieldNotes.begin(), fieldNotes.end(),
                       [](const std::vector<glm::vec3>& notes) { return notes.empty(); });
}

int64_t LevelView::moneyStillAsked() const {
    // Summed in 64 bits because several 32-bit prices together could pass the 32-bit limit.
    // Expansions count as well as fields; petrol does not.
    int64_t asked = 0;
    for (const Place& place : closedPlaces) {
        asked += place.moneyLeft;
    }
    return asked;
}

void LookAtLevel(engine::World& world, LevelView& view) {
    // A fresh view that takes over the lists of the last one, emptied.
    LevelView fresh;
    // Only the outer list changes hands here. Clearing it would destroy the inner lists and their
    // storage, so LookAtNotes empties them one by one and LookAtWorld trims the rest.
    fresh.fieldNotes.swap(view.fieldNotes);
    fresh.cans.swap(view.cans);
    fresh.cans.clear();
    fresh.closedPlaces.swap(view.closedPlaces);
    fresh.closedPlaces.clear();
    fresh.sleepingHelpers.swap(view.sleepingHelpers);
    fresh.sleepingHelpers.clear();
    fresh.giftBoxes.swap(view.giftBoxes);
    fresh.giftBoxes.clear();
    fresh.upgrades.swap(view.upgrades);
    fresh.upgrades.clear();
    // Whatever was not swapped across falls back to its default, so a button or pad seen last time
    // cannot linger. A list added to LevelView needs its own swap and clear above to keep its
    // storage.
    view = std::move(fresh);
    // Read before the check for a level, so the finger and the screen centre are right even when
    // there is no player or HUD.
    const engine::InputState& input = world.System<engine::InputSystem>().state();
    view.fingerDown = input.pointerHeld();
    view.screenCentre = glm::vec2(static_cast<float>(input.screenWidth()),
                                  static_cast<float>(input.screenHeight())) *
                        0.5f;
    const Player* player = Player::Instance();
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    const InGameUI* hud = ui ? ui->InGameUI.get() : nullptr;
    if (!player || !hud) {
        // The other lists are already empty, but this one still carries the last look's notes and
        // would show them outside a level.
        view.fieldNotes.clear();
        return;
    }
    view.inLevel = true;
    LookAtHud(*hud, view);
    LookAtPlayer(*player, view);
    view.wallet = Tavo::Corrin::GameEconomy::PlayerMoney();
    const PetrolManager* petrol = PetrolManager::Instance();
    view.petrol = petrol ? petrol->totalPetrol : 0;
    view.bank = Bank::moneyCount;
    const RwManager* ads = RwManager::Instance();
    view.videoAvailable = ads && ads->IsRewardedVideoAvailable();
    view.watchingVideo = RwManager::IsRwWatching();
    LookAtWorld(world, view);
    const auto& navigation = world.System<engine::NavigationSystem>();
    // The view only borrows this pointer from the world, so it must not be used after the world is
    // gone. Null means there is no walkable map to plan a path on.
    view.navigation = navigation.hasNavMesh() ? &navigation : nullptr;
}

bool JoystickUnder(engine::World& world, glm::vec2 screen) {
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    const InGameUI* hud = ui ? ui->InGameUI.get() : nullptr;
    const engine::FloatingJoystick* joystick = hud ? hud->floatingJoystick.get() : nullptr;
    const engine::Graphic* under = world.System<engine::EventSystem>().RaycastTopmost(screen);
    // The topmost graphic may be any part of the joystick, so its parents are searched and the
    // result compared with the HUD's own joystick. An empty point, or a HUD without a joystick,
    // answers false.
    return joystick && under &&
           under->sceneObject().GetComponentInParent<engine::FloatingJoystick>() == joystick;
}

}  // namespace Main::Scripts::Autoplay
