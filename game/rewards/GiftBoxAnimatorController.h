#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Main::Scripts::GamePlay::GiftBox {

// Starts a gift box's idle animation once it has landed.
class GiftBoxAnimatorController : public engine::Component {
public:
    void Idle();

    // Scene value: the box model's animator.
    engine::Ref<engine::Animator> animator;
    static constexpr int32_t idle = engine::Animator::StringToHash("Idle");
};

}  // namespace Main::Scripts::GamePlay::GiftBox
