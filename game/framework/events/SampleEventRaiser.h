#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/events/IntEvent.h"
#include "game/framework/events/TransformEvent.h"
#include "game/framework/events/VoidEvent.h"

namespace TavoCorrin::GameEvents {

// The channels' sample: space raises onPressedSpace, E raises onPressedE with intEventValue,
// T raises onPressedT with transformValue, each in the frame the key goes down. A key whose
// channel is not set does nothing.
class SampleEventRaiser : public engine::Component {
public:
    std::shared_ptr<VoidEvent> onPressedSpace;
    std::shared_ptr<IntEvent> onPressedE;
    int32_t intEventValue = 0;
    std::shared_ptr<TransformEvent> onPressedT;
    engine::Ref<engine::Transform> transformValue;

protected:
    void OnUpdate() override;
};

}  // namespace TavoCorrin::GameEvents
