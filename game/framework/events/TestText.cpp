/*
 * Turns each event it is handed into a string and writes it to the text component found on its own
 * object at creation.
 */
#include "game/framework/events/TestText.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace TavoCorrin::GameEvents {

void TestText::OnCreate() {
    _text = sceneObject().GetComponent<engine::Text>();
    if (!_text) {
        engine::Log::Warn("{}: no text to show the sample's events on", name());
    }
}

void TestText::OnVoidEvent() {
    // The count rises even when there is no text to show it on.
    ++_currentCount;
    Show(std::to_string(_currentCount));
}

void TestText::OnIntEvent(int32_t value) {
    Show(std::to_string(value));
}

void TestText::OnTransformEvent(const engine::Transform* t) {
    if (t) {
        Show(t->sceneObject().name());
    }
}

void TestText::Show(std::string text) {
    // The reference is resolved on each call, so a missing text component makes this a no-op.
    if (engine::Text* label = _text.get()) {
        label->text = std::move(text);
    }
}

}  // namespace TavoCorrin::GameEvents
