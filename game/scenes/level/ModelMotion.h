#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Main::Scripts::Models {

// A model part's endless idle motion: turning about an axis, bobbing up and down, and a
// squash-and-stretch bounce. It moves the object it sits on around the pose that object
// had when the motion started, so it belongs on an inner part that no game code moves.
// With a start trigger, the part rests until the first animator above it fires that
// trigger.
class ModelMotion final : public engine::Component {
public:
    glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};  // in the part's own space
    float spinDegreesPerSecond = 0.0f;
    float bobHeight = 0.0f;  // world units up and down
    float bobsPerSecond = 0.5f;
    float bounce = 0.0f;  // share of its height by which the part squashes and stretches
    float bouncesPerSecond = 1.0f;
    int32_t startTrigger = 0;  // animator trigger hash; 0 starts at once

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Animator> animator_;
    glm::vec3 basePosition_{0.0f};
    glm::quat baseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 baseScale_{1.0f};
    float time_ = 0.0f;
    bool moving_ = false;
};

}  // namespace Main::Scripts::Models
