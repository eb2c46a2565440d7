#pragma once

#include <cstdint>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/AnimationType.h"

namespace Main::Scripts {

// Drives the character's animator: walking speed, riding triggers and the magnet flag.
class PlayerAnimationController : public engine::Component {
public:
    // Not read by the game.
    AnimationType animationType = AnimationType::idle;
    static inline const int32_t Speed = engine::Animator::StringToHash("Speed");
    int32_t MagnetExist = engine::Animator::StringToHash("MagnetExist");

    void SetSpeed(float speed);
    // Fires the trigger named after the type.
    void SetAnimation(AnimationType Animation);
    void SetMagnetBool(bool isOpenMagnet);

protected:
    void OnCreate() override;

private:
    // The first animator among the character's children.
    engine::Ref<engine::Animator> _animator;
    std::map<AnimationType, int32_t> _hashDictionary;
};

}  // namespace Main::Scripts
