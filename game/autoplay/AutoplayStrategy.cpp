#include "game/autoplay/AutoplayStrategy.h"

#include <limits>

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
// A skill is bought when the closed places still ask this many times its price.
constexpr int64_t kPayback = 4;
// Close enough to a pad's middle to stand on it, and how long a stand may open nothing (the
// ring fills in one second).
constexpr float kPadReach = 0.3f;
constexpr double kPadPatience = 2.5;

const glm::vec3* NearestPoint(const std::vector<glm::vec3>& points, glm::vec3 from) {
    const glm::vec3* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& point : points) {
        const float distance = GroundDistance(from, point);
        if (distance < bestDistance) {
            best = &point;
            bestDistance = distance;
        }
    }
    return best;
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
    if (!view.inLevel || view.ended) {
        return Gesture::Lift();
    }
    if (!view.started) {
        return Gesture::Tap(view.screenCentre);
    }
    if (view.bankPanelOpen) {
        return AtBankPanel(view, now);
    }
    withdrawTappedAt_ = -1.0;
    if (now < awayUntil_) {
        return Walk(view, awayTarget_, now);
    }
    if (const glm::vec3* can = NearestPoint(view.cans, view.player)) {
        return Walk(view, *can, now);
    }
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
    glm::vec2 push = StickToward(view.cameraForward, view.cameraRight, view.player, target);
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
