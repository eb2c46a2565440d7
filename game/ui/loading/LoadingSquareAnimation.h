#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Main::Scripts {

// Four squares folding around a corner: three shrink into the corner, the whole turns a
// quarter, the fourth takes the next colour, and the three grow back one place further on.
//
// Layout: the first three children are squares 1..3; the fourth child is "Pivot", holding
// "Corner" and square 0 (its second child).
class LoadingSquareAnimation : public engine::Component {
public:
    float scaleDownDuration = 2.0f;
    float scaleUpDuration = 2.0f;
    float rotationDuration = 2.0f;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> corner;
    std::array<glm::vec3, 4> positions{};
    std::array<engine::Ref<engine::Image>, 4> images;
    // At least one; the squares go through them in turn.
    std::vector<glm::vec4> colors;
    int32_t colorIndex = 0;

protected:
    void OnStart() override;

private:
    static constexpr float kFoldedScale = 0.4f;
    static constexpr float kTurnDegrees = 90.0f;
    static constexpr float kTurnWaitShare = 0.6f;

    // Finds the pivot, the corner and the four squares; false (with an error) when the layout
    // does not hold them.
    [[nodiscard]] bool FindParts();
    engine::Routine Fold();
    // Moves squares 1..3 under `parent`, keeping where they are, rotation reset.
    void MoveFoldingSquares(engine::Transform& parent);
    void NextColor();
};

}  // namespace Main::Scripts
