#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class VirtualCamera;
}

namespace Main::Scripts {

// Keeps the gameplay view wide enough for what the player works on: the open field nearest
// the character, the cheapest closed place with its price (of those near the character), and
// the character itself. The view
// slides sideways to the middle of those and, where that is not enough (a tall narrow
// screen), draws back along its own line until they fit between the HUD's top bar and the
// bottom. The angle stays, so steering feels the same; a wide screen keeps the level's
// framing. The change eases in, so an opening does
// not jolt the view.
class GameplayFraming final : public engine::Component {
public:
    // Fractions of the screen kept clear: the top bar, the bottom and either side.
    static constexpr float kTopBand = 0.15f;
    static constexpr float kBottomBand = 0.04f;
    static constexpr float kSideBand = 0.03f;
    // The farthest the view is drawn back, as a multiple of the level's offset.
    static constexpr float kMostPullBack = 2.5f;

    // A point to keep in view, with the room it takes around it (metres).
    struct Mark {
        glm::vec3 position{0.0f};
        float radius = 0.0f;
    };

    // How far sideways (along `right`, from target) the middle of the marks lies.
    [[nodiscard]] static float SidewaysShiftFor(const std::vector<Mark>& marks, glm::vec3 target,
                                                glm::vec3 right);
    // The smallest pull-back (1 .. kMostPullBack) at which every mark is on the screen of the
    // given aspect, for a view at target + offset * pullBack looking at target + aim * pullBack
    // (both drawn back alike, so the view keeps its angle).
    [[nodiscard]] static float PullBackFor(const std::vector<Mark>& marks, glm::vec3 target,
                                           glm::vec3 offset, glm::vec3 aim, float fieldOfView,
                                           float aspect);

    [[nodiscard]] float pullBack() const { return pullBack_; }
    [[nodiscard]] float sidewaysShift() const { return shift_; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void GatherMarks(glm::vec3 player);

    engine::VirtualCamera* view_ = nullptr;
    glm::vec3 levelOffset_{0.0f};
    glm::vec3 levelAim_{0.0f};
    float pullBack_ = 1.0f;
    float shift_ = 0.0f;  // sideways, metres
    bool placed_ = false;
    std::vector<Mark> marks_;
};

}  // namespace Main::Scripts
