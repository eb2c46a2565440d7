/*
 * Animates a pointing hand along a list of canvas positions while its object is enabled. OnEnable
 * resolves the targets to positions, places the hand and starts Loop, which awaits MoveTo and
 * Press for one point after another. OnDisable stops the routine and tweens and restores the hand,
 * so the next showing starts from a known state. The routines keep references into `points` across
 * their waits, so the list must not be resized while the hand is moving.
 */
#include "game/tutorial/PathFtue.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/framework/utils/UsefulFunctions.h"

namespace Main::Scripts::Tutorial {
namespace {

constexpr const char* kFingerMove = "FingerMove";
constexpr float kPressSeconds = 0.4f;
constexpr float kReleaseSeconds = 0.2f;
// The press is seen as done a little before its turn ends.
constexpr float kPressLead = 0.1f;

}  // namespace

void PathFtue::OnEnable() {
    canvas = sceneObject().GetComponentInParent<engine::Canvas>();
    // Worked out each time the hint shows: the camera follows the player, so a world
    // target's place on the screen moves between two showings.
    FindTargets();
    PutHandOnFirstPoint();
    if (!points.empty() && handT) {
        StartRoutine(Loop());
    }
}

void PathFtue::OnDisable() {
    StopAllRoutines();
    // Stopping the routines does not end a tween already started, so it is killed before the hand
    // is put back; otherwise it could move the hand again.
    engine::Tweens::Kill(kFingerMove);
    PutHandOnFirstPoint();
    if (engine::UiRect* hand = handT.get()) {
        // Loop assumes an unpressed hand when it starts, so the pressed tilt is undone here.
        hand->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
}

void PathFtue::FindTargets() {
    for (PathPoint& point : points) {
        engine::SceneObject* target = point.target.get();
        if (!target) {
            // A point without a target keeps the targetPos it was given, which is how a fixed
            // screen position is set.
            continue;
        }
        if (const auto* widget = target->GetComponent<engine::UiRect>()) {
            // Taken unconverted, so the widget and the hand need matching anchors and parent space
            // for the hand to land on it.
            point.targetPos = widget->anchoredPosition();
        } else if (const engine::Canvas* root = canvas.get()) {
            point.targetPos = Tavo::Corrin::UsefulFunctions::WorldToCanvasPosition(
                target->transform(), root->rootCanvas());
        }
    }
}

void PathFtue::PutHandOnFirstPoint() {
    if (engine::UiRect* hand = handT.get(); hand && !points.empty()) {
        hand->SetAnchoredPosition(points.front().targetPos);
    }
}

engine::Routine PathFtue::Loop() {
    bool pressed = false;
    while (true) {
        // When not looped, the hand jumps back to the first point for each round; when looped, it
        // travels there from the last one.
        if (!isLooped) {
            PutHandOnFirstPoint();
        }
        for (const PathPoint& point : points) {
            co_await MoveTo(point);
            // Only a change is animated: with two pressed points the finger goes down at the
            // first, stays down through the move and is not lifted between rounds.
            if (pressed != point.shouldFingerPress) {
                co_await Press(point.shouldFingerPress);
                pressed = point.shouldFingerPress;
            }
        }
    }
}

engine::Routine PathFtue::MoveTo(const PathPoint& point) {
    engine::UiRect& hand = *handT;
    const float distance = glm::distance(hand.anchoredPosition(), point.targetPos);
    // Avoids a division by zero for a speed of 0 and a pointless wait when the hand is already
    // there.
    if (distance <= 0.0f || point.handSpeed <= 0.0f) {
        hand.SetAnchoredPosition(point.targetPos);
        co_return;
    }
    // For example, 350 units at a speed of 700 take 0.5 seconds.
    const float seconds = distance / point.handSpeed;
    // The tween's callbacks hold a Ref rather than the reference, so a hand destroyed midway is
    // skipped.
    engine::Ref<engine::UiRect> moved(hand);
    engine::Tweens::To([moved] { return moved ? moved->anchoredPosition() : glm::vec2(0.0f); },
                       [moved](glm::vec2 at) {
                           if (moved) {
                               moved->SetAnchoredPosition(at);
                           }
                       },
                       point.targetPos, seconds)
        .SetId(kFingerMove)
        .SetUpdate(true);
    co_await engine::WaitRealSeconds(seconds);
}

engine::Routine PathFtue::Press(bool pressed) {
    engine::Transform& hand = handT->transform();
    const float seconds = pressed ? kPressSeconds : kReleaseSeconds;
    const glm::vec3 to = pressed ? glm::vec3(xRotation, yRotation, zRotation) : glm::vec3(0.0f);
    engine::Tweens::LocalRotate(hand, to, seconds).SetId(kFingerMove).SetUpdate(true);
    // A press waits 0.4 - 0.1 = 0.3 seconds, so the next move begins while the tilt is finishing;
    // a release waits its full 0.2.
    co_await engine::WaitRealSeconds(pressed ? seconds - kPressLead : seconds);
}

}  // namespace Main::Scripts::Tutorial
