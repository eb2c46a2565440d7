/*
 * Plays the adventure screen as nested coroutines: Intro waits and starts Animation, which awaits
 * Journey (skipped on a first entry) and then Jump before asking UIManager for the tap area.
 * Missing scene objects make a step shorter and do not stop the sequence. The flight shares
 * planeWasAt_ with its per-update callback, which turns the plane along its path.
 */
#include "game/levels/adventure/AdventureUIManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/adventure/UIManager.h"

namespace Adventure::UI {
namespace {

using engine::Tweens;
using Main::Scripts::PlayerPrefKeys;

constexpr float kMoneysBelow = -0.1f;
constexpr float kBeforeAnimation = 0.5f;
constexpr float kMoneysRiseSeconds = 0.35f;
constexpr float kFillSeconds = 2.0f;
constexpr float kBlendSeconds = 0.4f;
constexpr float kFlightSeconds = 3.0f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kJumpPower = 0.5f;
constexpr float kJumpSeconds = 0.7f;
constexpr float kAfterJump = 1.0f;
// Below this step between two frames the plane keeps its heading.
constexpr float kLeastStep = 1e-4f;

void SetLabel(const engine::Ref<engine::Text>& label, int level) {
    if (engine::Text* text = label.get()) {
        text->text = "Level " + std::to_string(level);
    }
}

}  // namespace

void AdventureUIManager::OnStart() {
    StartRoutine(Intro());
}

void AdventureUIManager::ShowLabels() const {
    // A stored level of 4 gives "Level 4", "Level 5" and "Level 6". On a first entry the stored
    // level is raised only after the jump, so these labels show the value before that.
    const int level = PlayerPrefKeys::CurrentLevel();
    SetLabel(_currentLevelText, level);
    SetLabel(_nextLevelText, level + 1);
    SetLabel(_thirdLevelText, level + 2);
}

engine::Routine AdventureUIManager::Intro() {
    ShowLabels();
    if (engine::SceneObject* moneys = _moneys.get()) {
        glm::vec3 at = moneys->transform().localPosition();
        // Only the height changes, putting the money slightly low so that Journey can lift it to
        // 0.
        at.y = kMoneysBelow;
        moneys->transform().SetLocalPosition(at);
    }
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(kBeforeAnimation);
    StartAnimation();
}

void AdventureUIManager::StartAnimation() {
    StartRoutine(Animation());
}

engine::Routine AdventureUIManager::Animation() {
    // Found before Jump, which needs it for its trigger; without an animator the character still
    // moves.
    if (engine::Transform* stickman = _stickman.get()) {
        _animator = stickman->sceneObject().GetComponentInChildren<engine::Animator>(true);
    }
    if (!_isfirst) {
        co_await Journey();
    }
    co_await Jump();
    if (auto* screen = UIManager::Instance()) {
        // Relies on UIManager's OnStart having found the tap area; the frame and half second
        // waited in Intro come before this.
        screen->OpenTapToStartPanel(_isfirst);
    }
}

engine::Routine AdventureUIManager::Journey() {
    if (engine::SceneObject* moneys = _moneys.get()) {
        co_await Tweens::LocalMoveY(moneys->transform(), 0.0f, kMoneysRiseSeconds)
            .SetEase(engine::Ease::OutBack);
    }
    if (engine::Image* bar = _image.get()) {
        const engine::Ref<engine::Image> fill(*bar);
        // Not awaited: the 2-second fill runs on under the 0.4-second blend and into the flight,
        // ending about 1.6 seconds after take-off.
        Tweens::Float(0.0f, 1.0f, kFillSeconds, [fill](float amount) {
            if (fill) {
                fill->SetFillAmount(amount);
            }
        }).SetEase(engine::Ease::Linear);
    }
    if (engine::MeshRenderer* renderer = _targetRenderer.get()) {
        // Each step blends what the colour has become, so it closes in faster than linear.
        const engine::Ref<engine::MeshRenderer> target(*renderer);
        const glm::vec4 colour = _targetMat;
        co_await Tweens::Float(0.0f, 1.0f, kBlendSeconds, [target, colour](float t) {
            if (target) {
                // Going from 0 to 1, a step at t = 0.5 gives 0.5, and one at t = 0.75 then gives
                // 0.875 instead of 0.75. The last step, at t = 1, lands exactly on the target
                // colour.
                target->color = glm::mix(target->color, colour, t);
            }
        });
    }
    if (engine::SceneObject* moneys = _moneys.get()) {
        moneys->SetActive(true);
    }
    co_await Fly();
}

engine::Routine AdventureUIManager::Fly() {
    engine::Transform* plane = _plane.get();
    if (!plane || _path.empty()) {
        co_return;
    }
    std::vector<glm::vec3> points;
    for (const engine::Ref<engine::Transform>& point : _path) {
        // Empty entries are left out, so the path simply runs between the remaining points.
        if (const engine::Transform* at = point.get()) {
            points.push_back(at->position());
        }
    }
    // Must be set before the tween starts, or the first update would measure its heading from a
    // stale position.
    planeWasAt_ = plane->position();
    const engine::Ref<AdventureUIManager> self(*this);
    co_await Tweens::LocalPath(*plane, points, kFlightSeconds, engine::PathType::CatmullRom)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([self] {
            if (self) {
                self->FaceAlongFlight();
            }
        });
}

void AdventureUIManager::FaceAlongFlight() {
    engine::Transform* plane = _plane.get();
    if (!plane) {
        return;
    }
    const glm::vec3 now = plane->position();
    const glm::vec3 heading = now - planeWasAt_;
    // Comparing squares avoids a root and keeps LookAt from getting a direction of almost no
    // length. A step of 0.00005 squares to 2.5e-9, below the limit of 1e-8, so the plane does not
    // turn.
    if (glm::dot(heading, heading) > kLeastStep * kLeastStep) {
        plane->LookAt(now + heading);
    }
    // Stored even when the step was too small, so the heading always covers one update and small
    // steps do not add up.
    planeWasAt_ = now;
}

engine::Routine AdventureUIManager::Jump() {
    engine::Transform* stickman = _stickman.get();
    const engine::Transform* target = _target.get();
    // Returning early still lets Animation go on to open the tap area.
    if (!stickman || !target) {
        co_return;
    }
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger("Jump");
    }
    // A quarter turn about the screen's up: towards the next stop, or, on a first entry,
    // the other way.
    const float turn = _isfirst ? -90.0f : 90.0f;
    // With up at (0, 1, 0), this adds 90 or -90 to the yaw and leaves the other angles alone.
    Tweens::Rotate(*stickman, stickman->eulerAngles() + turn * transform().up(), kTurnSeconds);
    Tweens::Jump(*stickman, target->position(), kJumpPower, 1, kJumpSeconds);
    // Turn and jump start together and neither is awaited; one second covers the longer, 0.7, and
    // leaves 0.3 of rest.
    co_await engine::WaitSeconds(kAfterJump);
}

}  // namespace Adventure::UI
