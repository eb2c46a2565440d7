/*
 * Puts the can flat on the ground and lets it spring up to its earlier height and its scene scale.
 * The drop switches the pick-up area off first; when the scale tween completes, it raises OnJumped
 * and then has the PetrolTrigger open the area. OnCreate must have recorded the scale before
 * Appear uses it.
 */
#include "game/petrol/PetrolAppearAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/player/Player.h"

namespace Main::Scripts {
namespace {

constexpr float kRiseSeconds = 0.8f;
constexpr float kRiseDelay = 0.4f;
constexpr float kFlatScaleY = 0.1f;
// A can landing closer than this to the player is moved this far sideways first, so it does
// not pop up inside the character.
constexpr float kClearance = 1.0f;

}  // namespace

void PetrolAppearAnimation::OnCreate() {
    sceneScale_ = transform().localScale();
}

void PetrolAppearAnimation::Appear() {
    engine::Transform& can = transform();
    engine::Tweens::Kill(can);
    if (_petrolTrigger && _petrolTrigger->trigger) {
        _petrolTrigger->trigger->SetActive(false);  // no pick-up before it has landed
    }
    glm::vec3 spot = can.position();
    if (const Player* player = Player::Instance()) {
        const glm::vec3 playerPosition = player->transform().position();
        // The can moves away from the player along x only. With the player at x 2.0 and the can at
        // 2.4, it goes to 3.4; with both at the same x it takes the minus side.
        if (glm::distance(playerPosition, spot) < kClearance) {
            spot.x += playerPosition.x < spot.x ? kClearance : -kClearance;
        }
    }
    can.SetPosition({spot.x, 0.0f, spot.z});
    engine::Tweens::MoveY(can, spot.y, kRiseSeconds)
        .SetEase(engine::Ease::OutElastic)
        .SetDelay(kRiseDelay);
    can.SetLocalScale({sceneScale_.x, kFlatScaleY, sceneScale_.z});
    // The can may be gone before the tween completes, so the completion holds a Ref and tests it
    // first.
    engine::Ref<PetrolAppearAnimation> self(*this);
    engine::Tweens::ScaleY(can, sceneScale_.y, kRiseSeconds)
        .SetEase(engine::Ease::OutElastic)
        .SetDelay(kRiseDelay)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            self->OnJumped.Raise(self->transform());
            if (self->_petrolTrigger) {
                self->_petrolTrigger->OpenTrigger();
            }
        });
}

}  // namespace Main::Scripts
