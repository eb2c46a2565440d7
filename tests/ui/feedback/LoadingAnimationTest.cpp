/*
 * Checks two loading indicators, a row of hopping dots and four folding squares, by stepping them
 * and comparing places and colours with values worked out from their own fields. A test builds its
 * widget under the scene's canvas, finds the component in the world and sets public fields before
 * the first frame where it needs known values. The animations start with that first frame, so
 * longer timings are counted from the one after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/loading/LoadingSphereAnimation.h"
#include "game/ui/loading/LoadingSquareAnimation.h"
#include "game/ui/loading/LoadingWidgets.h"
#include "support/UiScene.h"

namespace {

using Main::Scripts::LoadingSquareAnimation;
using Tavo::Corrin::UI::LoadingSphereAnimation;
namespace Widgets = Main::Scripts::LoadingWidgets;

// Frames of 1/100 s, so hop times fall on frames.
constexpr float kFrame = 0.01f;

class LoadingAnimationTest : public ::testing::Test {
protected:
    template <class Build>
    void Instantiate(Build build) {
        // The root gets its UiRect before build runs, so the widget is added under a rectangle.
        ui.world.Instantiate(engine::Prefab{"Loading",
                                            [build](engine::SceneObject& root) {
                                                root.AddComponent<engine::UiRect>();
                                                build(root.transform());
                                            }},
                             &ui.canvasObject->transform());
    }
    // Steps the world directly, because ui.Frames would use frames of 1/60 s.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            ui.world.Step(kFrame);
        }
    }

    test::UiScene ui;
};

TEST_F(LoadingAnimationTest, WithTwoDotsARoundIsOneJumpThenOneDip) {
    Instantiate([](engine::Transform& screen) { Widgets::AddLoadingDots(screen, {0, 0}, 2); });
    auto& dots = *ui.world.FindObjectOfType<LoadingSphereAnimation>();
    ASSERT_EQ(dots.rectTransforms.size(), 2u);
    const glm::vec2 left = dots.rectTransformStartPos[0];
    const glm::vec2 right = dots.rectTransformStartPos[1];
    EXPECT_FLOAT_EQ(dots.maxDistance, right.x - left.x);
    engine::UiRect& second = *dots.rectTransforms[1];

    // One step is 1 / speed seconds; the round starts one frame in.
    // One step is 1 / speed seconds; the round starts one frame in. Meanwhile the first dot
    // slides towards the far end, then back towards home.
    const float step = 1.0f / dots.speed;
    engine::UiRect& first = *dots.rectTransforms[0];
    std::vector<float> heights;
    std::vector<float> firstX;
    Seconds(kFrame);
    // One sample per frame over two steps. A speed of 2, for example, makes a step 0.5 s long and
    // gives 100 samples, 50 for the jump and 50 for the dip.
    for (int i = 0; i < static_cast<int>(2.0f * step / kFrame); ++i) {
        Seconds(kFrame);
        heights.push_back(second.anchoredPosition().y);
        firstX.push_back(first.anchoredPosition().x);
        if (i + 1 == static_cast<int>(step / kFrame)) {
            EXPECT_NEAR(second.anchoredPosition().x, left.x, 0.01f) << "lands on the first";
        }
    }
    const auto half = static_cast<long>(heights.size() / 2);
    // The tolerance of 2 leaves room for a peak that falls between two frames. The opposite
    // extreme of each half shows that the jump stays above the row and the dip below it.
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.begin() + half), 100.0f, 2.0f);
    EXPECT_GE(*std::min_element(heights.begin(), heights.begin() + half), -0.01f);
    EXPECT_NEAR(*std::min_element(heights.begin() + half, heights.end()), -100.0f, 2.0f);
    EXPECT_LE(*std::max_element(heights.begin() + half, heights.end()), 0.01f);
    EXPECT_NEAR(glm::distance(second.anchoredPosition(), right), 0.0f, 0.01f);
    EXPECT_TRUE(std::is_sorted(firstX.begin(), firstX.begin() + half)) << "out";
    EXPECT_TRUE(std::is_sorted(firstX.begin() + half, firstX.end(), std::greater<>())) << "back";
    // A dot that never moved would pass as sorted both ways, so it must also have left its home by
    // the end of the way out.
    EXPECT_GT(firstX[static_cast<size_t>(half) - 1], left.x);
}

TEST_F(LoadingAnimationTest, ADotTakesTheColourOfWhereItIsInTheRow) {
    Instantiate([](engine::Transform& screen) { Widgets::AddLoadingDots(screen, {0, 0}, 3); });
    auto& dots = *ui.world.FindObjectOfType<LoadingSphereAnimation>();
    dots.startColor = {1, 0, 0, 1};
    dots.endColor = {0, 0, 1, 1};
    // One step now lasts 1 / 0.0001 = 10000 s, so a frame of 0.01 s covers a millionth of it.
    dots.speed = 1e-4f;  // the dots barely leave their places
    Seconds(kFrame);
    const auto expectColor = [&](size_t dot, glm::vec4 expected) {
        EXPECT_NEAR(glm::distance(dots.rectTransformImages[dot]->color, expected), 0.0f, 1e-3f)
            << "dot " << dot;
    };
    expectColor(0, dots.startColor);
    // The middle dot of three is halfway along the row, where both ends weigh the same: {0.5, 0,
    // 0.5, 1}.
    expectColor(1, glm::mix(dots.endColor, dots.startColor, 0.5f));
    expectColor(2, dots.endColor);
}

TEST_F(LoadingAnimationTest, ASquareFoldMovesEverySquareOnePlaceOnAndGivesThemTheNextColour) {
    Instantiate([](engine::Transform& screen) { Widgets::AddLoadingSquares(screen, {0, 0}, 100); });
    auto& fold = *ui.world.FindObjectOfType<LoadingSquareAnimation>();
    fold.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The turn runs from 0.3 s to 0.3 + 0.5 = 0.8 s. Growing begins 0.6 * 0.5 = 0.3 s into it, at
    // 0.6 s, and so also ends at 0.8 s.
    fold.scaleDownDuration = 0.3f;
    fold.rotationDuration = 0.5f;
    fold.scaleUpDuration = 0.2f;
    ui.world.Step(kFrame);  // starts
    for (const auto& image : fold.images) {
        EXPECT_EQ(image->color, fold.colors[0]);
    }
    // The index is already one ahead of the colour on show: 1 while colors[0] is visible, and 2
    // once the fold has brought in colors[1].
    EXPECT_EQ(fold.colorIndex, 1);
    // Copied before the fold, so the comparison does not depend on what the component does to its
    // own array meanwhile.
    const std::array<glm::vec3, 4> before = fold.positions;

    // Shrink, turn (waiting 0.6 of it), grow; the turn ends as the squares have grown back.
    Seconds(0.3f + 0.6f * 0.5f + 0.2f - 2.0f * kFrame);
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "square " << k);
        // The places form a ring: square 3 goes to place (3 + 1) % 4 = 0.
        const glm::vec3 expected = before[(k + 1) % 4];
        EXPECT_NEAR(glm::distance(fold.images[k]->transform().position(), expected), 0.0f, 0.5f);
        EXPECT_EQ(fold.images[k]->color, fold.colors[1]);
    }
    // Squares 1 to 3 must be direct children of the fold by now, at full world scale; square 0 is
    // left out of this check.
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(fold.images[k]->transform().parent(), &fold.transform());
        EXPECT_NEAR(fold.images[k]->transform().lossyScale().x, 1.0f, 0.01f);
    }
    EXPECT_EQ(fold.colorIndex, 2);
}

}  // namespace
