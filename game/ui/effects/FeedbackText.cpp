/*
 * Plays a floating text as a chain of tweens: Animate shows the label and pops the object in, and
 * its completion calls Rise, which lifts and fades it and then destroys the object. Scale, tilt
 * and height belong to this object, while the fade works on the label's colour. The callbacks
 * capture references and test them, since the object may be gone before a tween ends.
 */
#include "game/ui/effects/FeedbackText.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Main::Scripts {
namespace {

// The tilt the text pops in with, degrees about x.
constexpr float kPopTiltDegrees = 60.0f;

}  // namespace

void FeedbackText::PlayMoneyText(const std::string& text) {
    if (!innerMoneyText) {
        return;
    }
    innerMoneyText->text = text;
    Animate(*innerMoneyText);
}

void FeedbackText::PlayCapacityText() {
    if (innerCapacityText) {
        Animate(*innerCapacityText);
    }
}

void FeedbackText::Animate(engine::WorldLabel& text) {
    text.sceneObject().SetActive(true);
    transform().SetLocalScale(glm::vec3(0.0f));
    transform().SetRotation(glm::quat(glm::radians(glm::vec3(kPopTiltDegrees, 0.0f, 0.0f))));
    const engine::Ref<FeedbackText> self = this;
    const engine::Ref<engine::WorldLabel> label = text;
    engine::Tweens::Scale(transform(), 1.0f, scaleDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, label] {
            if (self) {
                self->Rise(label);
            }
        });
}

void FeedbackText::Rise(engine::Ref<engine::WorldLabel> text) {
    const engine::Ref<FeedbackText> self = this;
    const auto destroySelf = [self] {
        if (self) {
            engine::Destroy(self->sceneObject());
        }
    };
    engine::TweenHandle move = engine::Tweens::MoveY(transform(), extraYValue, moveDuration);
    engine::WorldLabel* label = text.get();
    if (!label) {
        // With no label left to fade, the end of the move destroys the object instead.
        move.OnComplete(destroySelf);
        return;
    }
    engine::Tweens::Float(
        label->color.a, 0.0f, moveDuration, [label](float alpha) { label->color.a = alpha; }, label)
        .OnComplete([move, destroySelf]() mutable {
            // The fade decides when the text ends; the move is completed first so that it is not
            // still running on an object being destroyed.
            move.Complete();
            destroySelf();
        });
}

}  // namespace Main::Scripts
