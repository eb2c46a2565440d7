#include "game/autoplay/AutoplayStrategy.h"

#include <algorithm>
#include <limits>

#include "engine/nav/NavigationSystem.h"
#include "game/autoplay/Steering.h"

namespace Main::Scripts::Autoplay {
namespace {

// Close enough to an unlock point to stand on it, and how far one may drift while paying.
constexpr float kPointReach = 0.1f;
constexpr float kPointDrift = 1.0f;
// A stand that takes nothing for this long is left and tried again: a step back towards the
// camera, the side of their places where the points lie.
constexpr double kStandPatience = 2.0;
constexpr double kStepAwaySeconds = 1.0;
constexpr glm::vec3 kStepAway{0.0f, 0.0f, -2.0f};
// Near enough to the bank's door to be in its area, and how far to walk out to enter again.
constexpr float kDoorReach = 1.0f;
constexpr float kBankStepOut = 3.0f;
// A walk that moves less than kHeadway in kHeadwayPatience sidesteps for kSidestepSeconds.
constexpr float kHeadway = 0.2f;
constexpr double kHeadwayPatience = 1.5;
constexpr double kSidestepSeconds = 0.7;
// How long a withdraw tap has to close the bank panel before a press closes it.
constexpr double kWithdrawWait = 0.5;
// A turn of the way this close counts as reached: the walk heads for the one after it.
constexpr float kTurnReached = 0.05f;
// Where to stand to hire a helper (in front of it), how close, and how long to wait there
// for its prompt; how long a claim tap has to hire before the prompt is cancelled.
constexpr glm::vec3 kBesideHelper{0.0f, 0.0f, -0.9f};
constexpr float kHelperReach = 0.25f;
constexpr double kPromptPatience = 3.0;
constexpr double kClaimWait = 0.5;
// A gift box this near is worth the detour; one stood on this long without opening is left.
constexpr float kGiftBoxDetour = 6.0f;
constexpr float kBoxReach = 0.5f;
constexpr double kBoxPatience = 2.0;
// On the reward screen: the pause between two taps of its game, and how long a claim waits
// for its video before the offer is declined.
constexpr double kScreenTapGap = 0.4;
constexpr double kVideoWait = 1.0;
// A skill is bought when the closed places still ask this many times its price.
constexpr int64_t kPayback = 4;
// Close enough to a pad's middle to stand on it, and how long a stand may open nothing (the
// ring fills in one second).
constexpr float kPadReach = 0.3f;
constexpr double kPadPatience = 2.5;

// The nearest of `points` that is not one of `except`, or none.
const glm::vec3* NearestExcept(const std::vector<glm::vec3>& points,
                               const std::vector<glm::vec3>& except, glm::vec3 from) {
    const glm::vec3* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& point : points) {
        const float distance = GroundDistance(from, point);
        if (distance < bestDistance &&
            std::find(except.begin(), except.end(), point) == except.end()) {
            best = &point;
            bestDistance = distance;
        }
    }
    return best;
}

const glm::vec3* NearestPoint(const std::vector<glm::vec3>& points, glm::vec3 from) {
    return NearestExcept(points, {}, from);
}

// The cheapest closed field; once every field is open, the expansion.
const LevelView::Place* PlaceToPay(const LevelView& view) {
    const LevelView::Place* cheapest = nullptr;
    const LevelView::Place* expansion = nullptr;
    for (const LevelView::Place& place : view.closedPlaces) {
        if (place.expansion) {
            expansion = expansion ? expansion : &place;
        } else if (!cheapest || place.moneyLeft < cheapest->moneyLeft) {
            cheapest = &place;
        }
    }
    return cheapest ? cheapest : expansion;
}

// A point is worth walking to with the price, or all the character can carry, or what it
// has when no note is left to collect; with the money paid, the petrol goes in.
bool ReadyToPay(const LevelView& view, const LevelView::Place& place) {
    if (view.notesCarried == 0) {
        return false;
    }
    if (place.moneyLeft == 0) {
        return place.petrolLeft > 0 && view.petrol > 0;
    }
    return view.wallet >= place.moneyLeft || view.stackFull() || view.noNotesLying();
}

// The field to harvest: the one with the most notes lying, unless the current one has
// nearly as many (walking to and fro between two fields collects less).
size_t FieldToHarvest(const LevelView& view, size_t current) {
    constexpr size_t kWorthSwitching = 10;
    size_t best = current < view.fieldNotes.size() ? current : 0;
    for (size_t i = 0; i < view.fieldNotes.size(); ++i) {
        if (view.fieldNotes[i].size() > view.fieldNotes[best].size() + kWorthSwitching ||
            view.fieldNotes[best].empty()) {
            best = i;
        }
    }
    return best;
}

// Where to head for on the way to `target`: round the walls and obstacles in between.
glm::vec3 WayPoint(const LevelView& view, glm::vec3 target) {
    glm::vec3 turn{0.0f};
    if (view.navigation && view.navigation->FirstTurn(view.player, target, turn) &&
        GroundDistance(view.player, turn) > kTurnReached) {
        return turn;
    }
    return target;
}

// The first skill (capacity before harvest speed) worth its price that the wallet can pay.
const LevelView::Upgrade* UpgradeWorthBuying(const LevelView& view) {
    for (const LevelView::Upgrade& upgrade : view.upgrades) {
        if (upgrade.price > 0 && view.wallet >= upgrade.price &&
            view.moneyStillAsked() >= kPayback * upgrade.price) {
            return &upgrade;
        }
    }
    return nullptr;
}

int64_t PayState(const LevelView& view, const LevelView::Place& place) {
    return (static_cast<int64_t>(place.moneyLeft) << 32) ^
           (static_cast<int64_t>(place.petrolLeft) << 16) ^ view.wallet;
}

}  // namespace

Gesture AutoplayStrategy::Decide(const LevelView& view, double now) {
    const Gesture gesture = Choose(view, now);
    TrackHeadway(view, now, gesture.kind == Gesture::Kind::Steer);
    return gesture;
}

Gesture AutoplayStrategy::Choose(const LevelView& view, double now) {
    if (view.ended && view.continueAt) {
        // On to the next level, planned afresh.
        *this = AutoplayStrategy{};
        return Gesture::Tap(*view.continueAt);
    }
    if (!view.inLevel || view.ended) {
        return Gesture::Lift();
    }
    if (!view.started) {
        return Gesture::Tap(view.screenCentre);
    }
    if (view.rewardScreen) {
        return AtRewardScreen(*view.rewardScreen, now);
    }
    rewardClaimTappedAt_ = -1.0;
    if (view.bankPanelOpen) {
        return AtBankPanel(view, now);
    }
    withdrawTappedAt_ = -1.0;
    videoAskedThisVisit_ = false;
    if (view.helperPromptOpen) {
        return AtHelperPrompt(view, now);
    }
    claimTappedAt_ = -1.0;
    if (now < awayUntil_) {
        return Walk(view, awayTarget_, now);
    }
    if (const glm::vec3* can = NearestPoint(view.cans, view.player)) {
        return Walk(view, *can, now);
    }
    // The first steps of a level go to the notes.
    const glm::vec3* helper = view.notesCarried > 0 ? HelperToHire(view) : nullptr;
    if (helper) {
        return Hire(view, *helper, now);
    }
    waitingForPromptSince_ = -1.0;
    if (const glm::vec3* box = NearestExcept(view.giftBoxes, givenUpBoxes_, view.player);
        box && GroundDistance(view.player, *box) < kGiftBoxDetour) {
        return ToGiftBox(view, *box, now);
    }
    atBoxSince_ = -1.0;
    if (const LevelView::Place* place = PlaceToPay(view)) {
        // Once paying, the stand goes on until the point takes no more.
        const bool paying = payingAt_ == place->name && view.notesCarried > 0;
        if (paying || ReadyToPay(view, *place)) {
            onPadSince_ = -1.0;
            return Pay(view, *place, now);
        }
    }
    payingAt_.clear();
    // Skills are bought with what is carried while no place is ready to be paid: buying never
    // holds up an opening.
    const LevelView::Upgrade* upgrade = UpgradeWorthBuying(view);
    if (upgrade && view.upgradePanelOpen && upgrade->at) {
        onPadSince_ = -1.0;
        return Gesture::Tap(*upgrade->at);
    }
    if (upgrade && view.upgradePad) {
        return StandOnPad(view, *view.upgradePad, now);
    }
    if (view.videoReady && !view.riding && view.hoverPad) {
        return StandOnPad(view, *view.hoverPad, now);
    }
    onPadSince_ = -1.0;
    if (view.bank > 0 && !view.stackFull() && view.bankDoor) {
        // At the door without the panel: the area was entered before; walk out and back in.
        if (GroundDistance(view.player, *view.bankDoor) < kDoorReach) {
            return StepAway(view, *view.bankDoor + view.bankWayOut * kBankStepOut, now);
        }
        return Walk(view, *view.bankDoor, now);
    }
    if (view.stackFull() || view.fieldNotes.empty()) {
        return Gesture::Lift();
    }
    harvesting_ = FieldToHarvest(view, harvesting_);
    if (const glm::vec3* note = NearestPoint(view.fieldNotes[harvesting_], view.player)) {
        return Walk(view, *note, now);
    }
    return Gesture::Lift();
}

Gesture AutoplayStrategy::AtBankPanel(const LevelView& view, double now) {
    // The finger comes off the joystick before a button is aimed at: the screen may lay
    // itself out anew between touches (the banner's room).
    if (view.watchingVideo || view.fingerDown) {
        return Gesture::Lift();
    }
    // A video takes the whole balance, once a visit; withdrawing takes what fits after it.
    if (!videoAskedThisVisit_ && view.bank > 0 && view.videoAvailable && view.takeEverythingAt) {
        videoAskedThisVisit_ = true;
        return Gesture::Tap(*view.takeEverythingAt);
    }
    if (withdrawTappedAt_ < 0.0 && view.withdrawAt) {
        withdrawTappedAt_ = now;
        return Gesture::Tap(*view.withdrawAt);
    }
    if (withdrawTappedAt_ >= 0.0 && now - withdrawTappedAt_ < kWithdrawWait) {
        return Gesture::Lift();
    }
    // Nothing to take, or no room for it: a press on the joystick closes the panel.
    return Gesture::Steer(glm::vec2(0.0f));
}

Gesture AutoplayStrategy::AtHelperPrompt(const LevelView& view, double now) {
    waitingForPromptSince_ = -1.0;
    if (claimTappedAt_ < 0.0) {
        if (!view.claimAt) {
            return Gesture::Lift();
        }
        claimTappedAt_ = now;
        return Gesture::Tap(*view.claimAt);
    }
    if (now - claimTappedAt_ < kClaimWait || !view.cancelAt) {
        return Gesture::Lift();
    }
    // The video did not hire the helper: leave it be.
    if (const glm::vec3* helper = NearestPoint(view.sleepingHelpers, view.player)) {
        givenUpHelpers_.push_back(*helper);
    }
    return Gesture::Tap(*view.cancelAt);
}

const glm::vec3* AutoplayStrategy::HelperToHire(const LevelView& view) const {
    return NearestExcept(view.sleepingHelpers, givenUpHelpers_, view.player);
}

Gesture AutoplayStrategy::ToGiftBox(const LevelView& view, glm::vec3 box, double now) {
    if (GroundDistance(view.player, box) > kBoxReach) {
        atBoxSince_ = -1.0;
    } else if (atBoxSince_ < 0.0) {
        atBoxSince_ = now;
    } else if (now - atBoxSince_ > kBoxPatience) {
        // Standing on it opened nothing: leave that box be.
        givenUpBoxes_.push_back(box);
        atBoxSince_ = -1.0;
    }
    return Walk(view, box, now);
}

Gesture AutoplayStrategy::Hire(const LevelView& view, glm::vec3 helper, double now) {
    const glm::vec3 spot = helper + kBesideHelper;
    if (GroundDistance(view.player, spot) > kHelperReach) {
        waitingForPromptSince_ = -1.0;
        return Walk(view, spot, now);
    }
    if (waitingForPromptSince_ < 0.0) {
        waitingForPromptSince_ = now;
    }
    if (now - waitingForPromptSince_ > kPromptPatience) {
        givenUpHelpers_.push_back(helper);
        waitingForPromptSince_ = -1.0;
    }
    // Standing still fills the helper's bar.
    return Gesture::Lift();
}

// Plays the game (chests one at a time, the spin), then claims; when no video pays within a
// moment, the offer is declined.
Gesture AutoplayStrategy::AtRewardScreen(const LevelView::RewardScreen& screen, double now) {
    if (screen.claimAt) {
        if (rewardClaimTappedAt_ < 0.0) {
            rewardClaimTappedAt_ = now;
            return Gesture::Tap(*screen.claimAt);
        }
        if (now - rewardClaimTappedAt_ > kVideoWait && screen.declineAt) {
            return Gesture::Tap(*screen.declineAt);
        }
        return Gesture::Lift();
    }
    if (now - screenTappedAt_ < kScreenTapGap) {
        return Gesture::Lift();
    }
    if (!screen.chestsToTap.empty() || screen.spinAt) {
        screenTappedAt_ = now;
        return Gesture::Tap(screen.spinAt ? *screen.spinAt : screen.chestsToTap.front());
    }
    return Gesture::Lift();
}

Gesture AutoplayStrategy::Pay(const LevelView& view, const LevelView::Place& place, double now) {
    const float distance = GroundDistance(view.player, place.point);
    const bool standing = payingAt_ == place.name && distance <= kPointDrift;
    if (!standing && distance > kPointReach) {
        payingAt_.clear();
        return Walk(view, place.point, now);
    }
    const int64_t payState = PayState(view, place);
    if (!standing || payState != lastPayState_) {
        payingAt_ = place.name;
        lastPayState_ = payState;
        lastPaidAt_ = now;
    }
    if (now - lastPaidAt_ > kStandPatience) {
        payingAt_.clear();
        return StepAway(view, place.point + kStepAway, now);
    }
    return Gesture::Lift();
}

Gesture AutoplayStrategy::StandOnPad(const LevelView& view, glm::vec3 pad, double now) {
    if (GroundDistance(view.player, pad) > kPadReach) {
        onPadSince_ = -1.0;
        return Walk(view, pad, now);
    }
    if (onPadSince_ < 0.0) {
        onPadSince_ = now;
    }
    if (now - onPadSince_ > kPadPatience) {
        onPadSince_ = -1.0;
        return StepAway(view, pad + kStepAway, now);
    }
    return Gesture::Lift();
}

Gesture AutoplayStrategy::StepAway(const LevelView& view, glm::vec3 target, double now) {
    awayTarget_ = target;
    awayUntil_ = now + kStepAwaySeconds;
    return Walk(view, awayTarget_, now);
}

Gesture AutoplayStrategy::Walk(const LevelView& view, glm::vec3 target, double now) {
    glm::vec2 push =
        StickToward(view.cameraForward, view.cameraRight, view.player, WayPoint(view, target));
    if (now < sidestepUntil_ && push != glm::vec2(0.0f)) {
        push = glm::normalize(glm::vec2(-push.y, push.x)) * sidestepSide_;
    }
    return Gesture::Steer(push);
}

void AutoplayStrategy::TrackHeadway(const LevelView& view, double now, bool walking) {
    if (!walking || GroundDistance(view.player, lastPlace_) > kHeadway) {
        lastPlace_ = view.player;
        lastHeadwayAt_ = now;
        return;
    }
    if (now - lastHeadwayAt_ > kHeadwayPatience) {
        sidestepUntil_ = now + kSidestepSeconds;
        sidestepSide_ = -sidestepSide_;
        lastHeadwayAt_ = now;
    }
}

}  // namespace Main::Scripts::Autoplay
