/*
 * Checks the shapes of the easing functions and of keyed curves through sampled values. Properties
 * shared by many easings are tested in loops over one table, while lag, overshoot and sine
 * accuracy have tests of their own. Most comparisons allow for float rounding; exact ones are kept
 * for places where a value must be hit precisely, such as the ends of the sine easings.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/tween/Curve.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
};

// The loops below cover just what is listed, so a new easing has to be added here to be tested.
// The names are more than labels: the halfway test picks its cases by the prefix InOut.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const EaseCase& c : kEases) {
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-6f) << c.name;
    }
}

TEST(Ease, InOutEasesPassHalfwayAtHalfTime) {
    for (const EaseCase& c : kEases) {
        // Linear has no such prefix but also passes through 0.5 at half time, so it is let in by
        // value.
        if (std::string(c.name).starts_with("InOut") || c.ease == Ease::Linear) {
            EXPECT_NEAR(EaseValue(c.ease, 0.5f), 0.5f, 1e-5f) << c.name;
        }
    }
}

TEST(Ease, InEasesLagAndOutEasesLead) {
    EXPECT_LT(EaseValue(Ease::InQuad, 0.25f), 0.25f);
    EXPECT_GT(EaseValue(Ease::OutQuad, 0.25f), 0.25f);
    EXPECT_LT(EaseValue(Ease::InExpo, 0.5f), EaseValue(Ease::InQuart, 0.5f));
    EXPECT_GT(EaseValue(Ease::OutSine, 0.5f), 0.5f);
}

// Samples 1001 evenly spaced points from 0 to 1 and keeps the largest or smallest value. A peak
// between two samples is slightly understated, so limits checked against it need some margin.
float Extreme(Ease ease, bool highest) {
    float best = EaseValue(ease, 0.0f);
    for (int i = 1; i <= 1000; ++i) {
        const float v = EaseValue(ease, float(i) / 1000.0f);
        best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_GT(Extreme(Ease::OutBack, true), 1.05f);
    EXPECT_LT(Extreme(Ease::InBack, false), -0.05f);
    EXPECT_GT(Extreme(Ease::InOutBack, true), 1.05f);
    EXPECT_LT(Extreme(Ease::InOutBack, false), -0.05f);
    EXPECT_GT(Extreme(Ease::OutElastic, true), 1.05f);
    EXPECT_LT(Extreme(Ease::InElastic, false), -0.05f);
    // A larger overshoot goes further.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.0f), EaseValue(Ease::OutBack, 0.6f));
    // Non-overshooting eases stay inside.
    EXPECT_LE(Extreme(Ease::OutCubic, true), 1.0f);
    // Here the start value itself is the lowest allowed, so an easing that dipped below 0 at a
    // sampled point would fail.
    EXPECT_GE(Extreme(Ease::InCubic, false), 0.0f);
}

// The sine easings are worked out by short series, not by the library: they must agree
// with the library's float results to a rounding, and land exactly on 0 and 1.
TEST(Ease, SineEasesMatchTheLibraryToAFloatRounding) {
    constexpr float kPi = 3.14159265f;
    struct SineCase {
        Ease ease;
        // Lambdas without captures convert to a plain function pointer, so each row can carry its
        // own reference formula.
        float (*reference)(float);
    };
    const SineCase cases[] = {
        {Ease::InSine, [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); }},
        {Ease::OutSine, [](float t) { return std::sin(t * kPi / 2.0f); }},
        {Ease::InOutSine, [](float t) { return 0.5f * (1.0f - std::cos(kPi * t)); }},
    };
    for (const SineCase& c : cases) {
        for (int i = 0; i <= 10000; ++i) {
            const float t = float(i) / 10000.0f;
            // 1.2e-7 is about 2^-23, the gap between 1 and the next float, so the two results may
            // differ by hardly more than one rounding near 1.
            EXPECT_NEAR(EaseValue(c.ease, t), c.reference(t), 1.2e-7f) << int(c.ease) << " " << t;
        }
        // Compared exactly, unlike in the test over all easings, so a tween that ends on a sine
        // easing lands on its target without a remainder.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << int(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << int(c.ease);
        // Outside 0..1 (a caller's own use) they still follow the wave.
        EXPECT_NEAR(EaseValue(c.ease, 1.5f), c.reference(1.5f), 1e-6f) << int(c.ease);
        EXPECT_NEAR(EaseValue(c.ease, -2.0f), c.reference(-2.0f), 1e-6f) << int(c.ease);
    }
}

TEST(Curve, HermiteThroughKeys) {
    const Curve linear = Curve::Linear();
    EXPECT_NEAR(linear.Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(0.8f), 0.8f, 1e-6f);

    const Curve smooth = Curve::EaseInOut();
    // The smooth curve is held to its shape only: through the middle, below the straight line
    // before it and above it after.
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(smooth.Evaluate(0.25f), 0.25f);
    EXPECT_GT(smooth.Evaluate(0.75f), 0.75f);

    // Keys added out of order are sorted; outside the keys the ends hold.
    Curve bump;
    bump.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    bump.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    // Added last although it belongs between the other two. If the keys were left unsorted, the
    // value 2 would not be found at 0.5.
    bump.AddKey({0.5f, 2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(bump.Evaluate(0.5f), 2.0f, 1e-6f);
    EXPECT_GT(bump.Evaluate(0.25f), 0.0f);
    // Both end keys have the value 0, so this is the value held before the first key and, on the
    // next line, after the last.
    EXPECT_EQ(bump.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(bump.Evaluate(2.0f), 0.0f);
    // A curve with no keys has no end to hold and gives 0.
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
}

}  // namespace
}  // namespace engine
