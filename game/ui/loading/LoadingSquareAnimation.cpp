/*
 * Runs the endless folding of four squares. OnStart finds the parts, records the squares' world
 * positions and starts Fold, which moves squares 1..3 under the corner to shrink and turn with it,
 * then back under the root to grow. Square 0 stays under the pivot throughout. The positions array
 * is rotated once per cycle to match the turn.
 */
#include "game/ui/loading/LoadingSquareAnimation.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/utils/Helper.h"

namespace Main::Scripts {
namespace {

engine::Image* ImageOf(const engine::Transform* t) {
    return t ? t->sceneObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void LoadingSquareAnimation::OnStart() {
    if (!FindParts()) {
        return;
    }
    for (size_t k = 0; k < images.size(); ++k) {
        positions[k] = images[k]->transform().position();
        images[k]->color = colors[static_cast<size_t>(colorIndex)];
    }
    // The first colour is already showing, so the first fold starts from the next one.
    colorIndex = (colorIndex + 1) % static_cast<int32_t>(colors.size());
    StartRoutine(Fold());
}

// Looks the squares up by child index, so it must run before the first fold, which changes their
// parents and so the child order.
bool LoadingSquareAnimation::FindParts() {
    engine::Transform& self = transform();
    pivot = self.Find("Pivot");
    corner = pivot ? pivot->Find("Corner") : nullptr;
    if (self.childCount() >= 4 && self.GetChild(3)->childCount() >= 2) {
        images[0] = ImageOf(self.GetChild(3)->GetChild(1));
        for (int k = 1; k <= 3; ++k) {
            images[static_cast<size_t>(k)] = ImageOf(self.GetChild(k - 1));
        }
    }
    const bool squaresFound =
        std::all_of(images.begin(), images.end(), [](const auto& image) { return !!image; });
    if (!pivot || !corner || !squaresFound || colors.empty()) {
        Tavo::Corrin::Helper::LogError(
            name(), "needs three squares, a Pivot with a Corner and a square, and colours");
        return false;
    }
    // A starting index outside the list is pulled to its nearest end, since it is used to index
    // the colours directly.
    colorIndex = std::clamp(colorIndex, 0, static_cast<int32_t>(colors.size()) - 1);
    return true;
}

engine::Routine LoadingSquareAnimation::Fold() {
    // The routine stops with this component; the parts may go on their own.
    while (pivot && corner) {
        // The last cycle left the corner folded. It has to be full size before the squares join
        // it, or the next shrink would have nothing to do.
        corner->SetLocalScale(glm::vec3(1.0f));
        MoveFoldingSquares(*corner);
        co_await engine::Tweens::Scale(*corner, kFoldedScale, scaleDownDuration)
            .SetEase(engine::Ease::InQuad);
        // The pivot may have been destroyed during the wait.
        if (!pivot) {
            break;
        }

        engine::Transform* turning = pivot.get();
        // The quarter turn is clockwise and starts from the current rotation, so the previous turn
        // must have finished by now or the error would add up.
        const glm::quat turned =
            turning->localRotation() *
            glm::angleAxis(glm::radians(kTurnDegrees), glm::vec3(0.0f, 0.0f, -1.0f));
        engine::Tweens::To([turning] { return turning->localRotation(); },
                           [turning](glm::quat q) { turning->SetLocalRotation(q); }, turned,
                           rotationDuration, turning)
            .SetEase(engine::Ease::OutQuart);
        NextColor();
        // The turn is not waited out. At 60% of its time the OutQuart ease has covered 1 - 0.4^4,
        // about 97%, or some 88 of the 90 degrees, so setting the exact positions next hardly
        // shows.
        co_await engine::WaitSeconds(kTurnWaitShare * rotationDuration);

        MoveFoldingSquares(transform());
        // Each square takes the place of the one after it: square 1 goes to square 2's old place,
        // and square 3 to square 0's. Square 0 needs no move, because the pivot's turn carries it.
        std::rotate(positions.begin(), positions.begin() + 1, positions.end());
        for (size_t k = 1; k < images.size(); ++k) {
            if (engine::Image* square = images[k].get()) {
                square->transform().SetPosition(positions[k]);
                engine::Tweens::Scale(square->transform(), 1.0f, scaleUpDuration)
                    .SetEase(engine::Ease::OutQuart);
            }
        }
        co_await engine::WaitSeconds(scaleUpDuration);
    }
}

void LoadingSquareAnimation::NextColor() {
    const glm::vec4 next = colors[static_cast<size_t>(colorIndex)];
    if (engine::Image* first = images[0].get()) {
        engine::Tweens::To([first] { return first->color; },
                           [first](glm::vec4 c) { first->color = c; }, next,
                           rotationDuration / 2.0f, first);
    }
    // Only square 0 fades; the three folded squares switch at once.
    for (size_t k = 1; k < images.size(); ++k) {
        if (engine::Image* square = images[k].get()) {
            square->color = next;
        }
    }
    colorIndex = (colorIndex + 1) % static_cast<int32_t>(colors.size());
}

void LoadingSquareAnimation::MoveFoldingSquares(engine::Transform& parent) {
    for (size_t k = 1; k < images.size(); ++k) {
        if (engine::Image* square = images[k].get()) {
            square->transform().SetParent(&parent, true);
            // glm's constructor takes w first, so this is the identity rotation. It drops the tilt
            // picked up from the turning pivot.
            square->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
}

}  // namespace Main::Scripts
