/*
 * Turns each request into a fresh copy of the template above the player and tells it which text to
 * play. Nothing is kept here: the copy destroys its own object when its animation ends.
 */
#include "game/ui/effects/FeedbackTextManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/player/Player.h"
#include "game/ui/effects/FeedbackText.h"

namespace Main::Scripts {

void FeedbackTextManager::OnCreate() {
    _player = Player::Instance();
}

void FeedbackTextManager::CreateFeedbackText(bool isMoney, int32_t value) {
    FeedbackText* text = Spawn();
    if (!text) {
        return;
    }
    if (isMoney) {
        text->PlayMoneyText(Tavo::Corrin::ExtensionFunctions::FormatMoney(value, {}, 3) +
                            kToBankSuffix);
    } else {
        text->PlayCapacityText();
    }
}

void FeedbackTextManager::CreateBonusCashText() {
    if (FeedbackText* text = Spawn()) {
        text->PlayMoneyText(kBonusCashText);
    }
}

FeedbackText* FeedbackTextManager::Spawn() {
    // The player may be built after this manager.
    if (!_player) {
        _player = Player::Instance();
    }
    if (!_player || !feedbackText) {
        return nullptr;
    }
    // Taken once, at spawn: the copy does not follow the player afterwards. A player at height 1
    // gets the text at 5.5.
    const glm::vec3 position =
        _player->transform().position() + glm::vec3(0.0f, kHeightAbovePlayer, 0.0f);
    engine::SceneObject& copy = sceneObject().world().Instantiate(
        feedbackText, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Null when the template carries no FeedbackText; both callers check for that.
    return copy.GetComponent<FeedbackText>();
}

}  // namespace Main::Scripts
