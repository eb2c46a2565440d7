#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace TavoCorrin::GameEvents {

// The channels' sample display: the responses of the sample scene's listeners show on the
// text of the same object.
class TestText : public engine::Component {
public:
    // Counts the raises and shows the count.
    void OnVoidEvent();
    void OnIntEvent(int32_t value);
    // Shows the transform's object name; nothing changes without one.
    void OnTransformEvent(const engine::Transform* t);

protected:
    void OnCreate() override;

private:
    void Show(std::string text);

    engine::Ref<engine::Text> _text;
    int32_t _currentCount = 0;
};

}  // namespace TavoCorrin::GameEvents
