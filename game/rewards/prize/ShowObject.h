#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

// Shows or hides a panel part the scene may have left unset.
inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
