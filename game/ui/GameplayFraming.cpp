/*
 * Widens the gameplay view after the frame's updates. OnLateUpdate() gathers the marks, tests the
 * level's own framing against them and, if something falls outside, works out a sideways shift
 * first and then the pull-back still needed from there. Both ease into pullBack_ and shift_, which
 * are applied to the offsets OnStart() stored. The two static functions are plain geometry and use
 * no component state.
 */
#include "game/ui/GameplayFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/norm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/time/Time.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/unlock/GroundPayment.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {
namespace {

constexpr float kPlayerRoom = 0.8f;
constexpr float kFieldRoom = 1.9f;  // half a field across
constexpr float kPriceRoom = 0.6f;  // the price display's label and bar
constexpr float kEaseRate = 3.0f;   // per second
// Twelve halvings of the range 1 to 2.5 leave a step of about 0.0004.
constexpr int kSearchSteps = 12;
// Places farther from the player than this are left out: walking off across the map must not
// shrink the world to keep the start in view.
constexpr float kReach = 12.0f;

// Whether every mark lies on the screen, away from its bands, for a view at `eye` looking at
// `aim` (left-handed: x right, y up, z forward).
bool AllInView(const std::vector<GameplayFraming::Mark>& marks, glm::vec3 eye, glm::vec3 aim,
               float tanHalfHeight, float aspect) {
    const glm::vec3 forward = glm::normalize(aim - eye);
    // Needs a view that is not straight up or down: the cross product would then be zero and could
    // not be normalized.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const glm::vec3 up = glm::cross(forward, right);
    const float tanHalfWidth = tanHalfHeight * aspect;
    for (const GameplayFraming::Mark& mark : marks) {
        const glm::vec3 d = mark.position - eye;
        const float z = glm::dot(d, forward);
        const float x = glm::dot(d, right);
        const float y = glm::dot(d, up);
        // Half the view's width at depth z, less the band. Bands are fractions of the whole
        // screen, hence the factor 2: a top band of 0.15 leaves 0.7 of the upper half.
        const float sides = z * tanHalfWidth * (1.0f - 2.0f * GameplayFraming::kSideBand);
        const float top = z * tanHalfHeight * (1.0f - 2.0f * GameplayFraming::kTopBand);
        const float bottom = -z * tanHalfHeight * (1.0f - 2.0f * GameplayFraming::kBottomBand);
        // The depth test rejects marks at or behind the eye, for which the limits computed above
        // mean nothing.
        if (z <= mark.radius || std::abs(x) + mark.radius > sides || y + mark.radius > top ||
            y - mark.radius < bottom) {
            return false;
        }
    }
    return true;
}

}  // namespace

float GameplayFraming::PullBackFor(const std::vector<Mark>& marks, glm::vec3 target,
                                   glm::vec3 offset, glm::vec3 aim, float fieldOfView,
                                   float aspect) {
    const float tanHalfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const auto fits = [&](float pullBack) {
        return AllInView(marks, target + offset * pullBack, target + aim * pullBack, tanHalfHeight,
                         aspect);
    };
    // Returns exactly 1, which OnLateUpdate() compares against to tell that the level's framing is
    // enough.
    if (fits(1.0f)) {
        return 1.0f;
    }
    // Even the farthest view may not hold every mark; the limit wins and some stay outside.
    if (!fits(kMostPullBack)) {
        return kMostPullBack;
    }
    // Bisection: low is a pull-back that fails and high one that fits, starting with a try at
    // 1.75. Returning high gives a value that was tested to fit.
    float low = 1.0f;
    float high = kMostPullBack;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float middle = 0.5f * (low + high);
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

void GameplayFraming::OnStart() {
    view_ = sceneObject().GetComponent<engine::VirtualCamera>();
    if (view_) {
        // Kept once, before OnLateUpdate() overwrites both offsets; scaling the camera's current
        // values instead would compound the pull-back every frame.
        levelOffset_ = view_->followOffset;
        levelAim_ = view_->lookAtOffset;
    }
}

float GameplayFraming::SidewaysShiftFor(const std::vector<Mark>& marks, glm::vec3 target,
                                        glm::vec3 right) {
    // Both ends start at 0, so the target always lies within the span. A player of radius 0.8 at 0
    // and a field of radius 1.9 at 6 span -0.8 to 7.9, a shift of 3.55.
    float left = 0.0f;
    float rightmost = 0.0f;
    for (const Mark& mark : marks) {
        const float x = glm::dot(mark.position - target, right);
        left = std::min(left, x - mark.radius);
        rightmost = std::max(rightmost, x + mark.radius);
    }
    return 0.5f * (left + rightmost);
}

void GameplayFraming::OnLateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Transform* player = view_ ? view_->follow.get() : nullptr;
    if (!camera || !player) {
        return;
    }
    GatherMarks(player->position());
    // The view's right on the ground: the level's offset looks along the ground's forward.
    glm::vec3 forward = -levelOffset_;
    // Flattened so that the shift never changes the view's height. An offset straight overhead
    // leaves no direction, and the x axis stands in.
    forward.y = 0.0f;
    const glm::vec3 right = glm::length2(forward) > 0.0f
                                ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward))
                                : glm::vec3(1, 0, 0);
    // Where the level's own framing shows everything, it stays.
    const bool fits = PullBackFor(marks_, player->position(), levelOffset_, levelAim_,
                                  view_->fieldOfView, camera->aspect()) == 1.0f;
    const float wantedShift = fits ? 0.0f : SidewaysShiftFor(marks_, player->position(), right);
    const float wanted =
        fits ? 1.0f
             : PullBackFor(marks_, player->position() + right * wantedShift, levelOffset_,
                           levelAim_, view_->fieldOfView, camera->aspect());
    // The exponential makes the easing independent of the frame rate: 0.1 s closes about 26% of
    // the gap, however it is divided into frames. The first pass uses 1 and jumps straight to the
    // wanted framing.
    const float ease = placed_ ? 1.0f - std::exp(-kEaseRate * engine::Time::deltaTime()) : 1.0f;
    pullBack_ += (wanted - pullBack_) * ease;
    shift_ += (wantedShift - shift_) * ease;
    placed_ = true;
    // Eye and aim get the same scale and the same shift; changing one alone would turn the view.
    view_->followOffset = levelOffset_ * pullBack_ + right * shift_;
    view_->lookAtOffset = levelAim_ * pullBack_ + right * shift_;
}

void GameplayFraming::GatherMarks(glm::vec3 player) {
    marks_.clear();
    // The character is marked before any early return, so it counts even without a SaveManager.
    marks_.push_back({player, kPlayerRoom});
    const SaveManager* level = SaveManager::Instance();
    if (!level) {
        return;
    }
    const GroundID* nearestOpen = nullptr;
    float nearest = std::numeric_limits<float>::max();
    const UnlockSystem::Unlockable* cheapest = nullptr;
    const GamePlay::InteractionTriggers::UnlockTrigger* cheapestPoint = nullptr;
    for (const engine::Ref<GroundID>& ground : level->grounds) {
        if (!ground || glm::distance2(ground->transform().position(), player) > kReach * kReach) {
            continue;
        }
        if (ground->IsOpened()) {
            const float away = glm::distance2(ground->transform().position(), player);
            // Open grounds without a field controller are passed over, however near they are.
            if (ground->_unlockableFieldController && away < nearest) {
                nearest = away;
                nearestOpen = ground.get();
            }
            continue;
        }
        const UnlockSystem::Unlockable* payment = PaymentOf(*ground);
        const auto* point =
            payment
                ? payment->sceneObject()
                      .GetComponentInChildren<GamePlay::InteractionTriggers::UnlockTrigger>(false)
                : nullptr;
        // The strict comparison keeps the first of equally priced places. Both pointers are set
        // together, so the check of cheapest below covers cheapestPoint as well.
        if (point && (!cheapest || payment->RequiredMoney() < cheapest->RequiredMoney())) {
            cheapest = payment;
            cheapestPoint = point;
        }
    }
    if (nearestOpen) {
        marks_.push_back({nearestOpen->transform().position(), kFieldRoom});
    }
    if (cheapest) {
        marks_.push_back({cheapestPoint->transform().position(), kPriceRoom});
        for (const engine::Ref<engine::WorldLabel>& label : cheapest->remainingTexts) {
            // A hidden label would otherwise widen the view for something the player cannot see.
            if (label && label->sceneObject().activeInHierarchy()) {
                marks_.push_back({label->transform().position(), kPriceRoom});
            }
        }
    }
}

}  // namespace Main::Scripts
