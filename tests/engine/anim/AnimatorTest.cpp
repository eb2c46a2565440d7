/*
 * Checks an Animator's parameters, warnings and state times by driving it through a World in steps
 * of a 60th of a second. The fixture swaps spdlog's default logger for one that writes into a
 * string stream, so tests count warnings as text, and puts the old one back at the end. Values are
 * set directly on the animator; unused triggers are cleared and state time advances in
 * World::Step. RenderProbe looks at a trigger from inside such a step, where the test body cannot.
 */
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the renderer: reads a trigger while the frame renders.
struct RenderProbe final : WorldSystem {
    // Must be set before the first World::Step that runs this system, since OnRender uses it
    // without a null check.
    Animator* animator = nullptr;
    // Overwritten at each render, so it tells about the latest frame and needs no reset between
    // steps.
    bool sawTrigger = false;
    void OnRender(World& /*world*/) override {
        sawTrigger = animator->GetTrigger(Animator::StringToHash("idle"));
    }
};

// The animator of a helper as the game sets it up, with the engine's log captured.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : previousLogger_(spdlog::default_logger()) {
        // The sink keeps a reference to log_, not a copy, so log_ has to outlive its use by the
        // default logger.
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log_);
        // Just the message text, without time or level.
        sink->set_pattern("%v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
        // The order fixes the indices the tests use in parameters(): Speed 0, State 1, MagnetExist
        // 2, idle 3.
        animator.AddParameter("Speed", AnimatorParameterType::Float, 0.5);
        animator.AddParameter("State", AnimatorParameterType::Int, 2);
        animator.AddParameter("MagnetExist", AnimatorParameterType::Bool);
        animator.AddParameter("idle", AnimatorParameterType::Trigger);
    }
    // Runs before the members are destroyed, so the default logger no longer writes to log_ when
    // that stream goes away.
    ~AnimatorTest() override { spdlog::set_default_logger(previousLogger_); }

    // Counts the text anywhere in the captured log, so part of a message matches too: "does not
    // exist." finds the warnings of several parameters.
    [[nodiscard]] int LogCount(const std::string& line) const {
        const std::string text = log_.str();
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++count;
        }
        return count;
    }

    std::ostringstream log_;
    std::shared_ptr<spdlog::logger> previousLogger_;
    // Declared before animator, which refers to a component created in this world; the other order
    // would use the world before it is constructed.
    World world;
    Animator& animator = world.CreateObject("Helper").AddComponent<Animator>();
};

TEST(AnimatorHashTest, IsThirtyTwoBitFnv1a) {
    // A static_assert, so the hash must also work at compile time. The expected values are written
    // unsigned and cast, since they exceed the int32_t range and come out negative.
    static_assert(Animator::StringToHash("") == static_cast<int32_t>(0x811c9dc5u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int32_t>(0xbf9cf968u));
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("speed"));
}

TEST_F(AnimatorTest, DeclaredParametersStartAtTheirDefaults) {
    ASSERT_EQ(animator.parameterCount(), 4);
    const auto& list = animator.parameters();
    EXPECT_EQ(list[0].name, "Speed");
    EXPECT_EQ(list[0].type, AnimatorParameterType::Float);
    EXPECT_EQ(list[0].nameHash, Animator::StringToHash("Speed"));
    EXPECT_FLOAT_EQ(list[0].floatValue, 0.5f);
    EXPECT_EQ(list[1].type, AnimatorParameterType::Int);
    EXPECT_EQ(list[1].intValue, 2);
    EXPECT_EQ(list[2].type, AnimatorParameterType::Bool);
    EXPECT_FALSE(list[2].boolValue);
    EXPECT_EQ(list[3].type, AnimatorParameterType::Trigger);
    EXPECT_FALSE(list[3].boolValue);

    // A second parameter of the same name is refused.
    animator.AddParameter("Speed", AnimatorParameterType::Bool, 1.0);
    EXPECT_EQ(animator.parameterCount(), 4);
    EXPECT_EQ(animator.parameters()[0].type, AnimatorParameterType::Float);
}

TEST_F(AnimatorTest, NameAndHashAddressTheSameParameter) {
    const int32_t speed = Animator::StringToHash("Speed");
    const int32_t state = Animator::StringToHash("State");
    const int32_t magnet = Animator::StringToHash("MagnetExist");

    // Each value is written by name and read by hash, then the other way round, so a mismatch
    // between the two lookups shows in either direction.
    animator.SetFloat("Speed", 2.25f);
    EXPECT_FLOAT_EQ(animator.GetFloat(speed), 2.25f);
    animator.SetFloat(speed, 4.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 4.0f);

    animator.SetInteger("State", 7);
    EXPECT_EQ(animator.GetInteger(state), 7);
    animator.SetInteger(state, -3);
    EXPECT_EQ(animator.GetInteger("State"), -3);

    animator.SetBool("MagnetExist", true);
    EXPECT_TRUE(animator.GetBool(magnet));
    animator.SetBool(magnet, false);
    EXPECT_FALSE(animator.GetBool("MagnetExist"));

    // The overlay's list shows the values set.
    EXPECT_FLOAT_EQ(animator.parameters()[0].floatValue, 4.0f);
    EXPECT_EQ(animator.parameters()[1].intValue, -3);
    EXPECT_EQ(LogCount("Parameter"), 0);
}

TEST_F(AnimatorTest, UndeclaredParametersWarnOnceAndAreIgnored) {
    // Three rounds with two undeclared parameters make six calls but two warnings, one per
    // parameter, so a mistake in per-frame code does not flood the log.
    for (int frame = 0; frame < 3; ++frame) {
        animator.SetFloat("Jump", 1.0f);
        animator.SetTrigger(Animator::StringToHash("Attack"));
    }
    EXPECT_EQ(LogCount("Parameter 'Jump' does not exist."), 1);
    EXPECT_EQ(LogCount("does not exist."), 2) << log_.str();
    // Reading an undeclared parameter gives zero or false, and the setters above have not declared
    // it: the count stays 4.
    EXPECT_FLOAT_EQ(animator.GetFloat("Jump"), 0.0f);
    EXPECT_FALSE(animator.GetTrigger(Animator::StringToHash("Attack")));
    EXPECT_EQ(animator.parameterCount(), 4);

    // A parameter used as another type is ignored too, and says what it is.
    animator.SetBool("Speed", true);
    animator.SetBool("Speed", true);
    EXPECT_EQ(LogCount("Parameter 'Speed' is a Float, not a Bool."), 1);
    EXPECT_FALSE(animator.GetBool("Speed"));
    // Still the default: the refused SetBool left the float value alone.
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrTheFrameEnds) {
    const int32_t idle = Animator::StringToHash("idle");

    // Consumed once by the pose code.
    animator.SetTrigger("idle");
    EXPECT_TRUE(animator.GetTrigger(idle));
    // Consuming reports whether the trigger was set and clears it, so the second call gets false.
    EXPECT_TRUE(animator.ConsumeTrigger(idle));
    EXPECT_FALSE(animator.ConsumeTrigger(idle));
    EXPECT_FALSE(animator.GetTrigger("idle"));

    // Reset by hand.
    animator.SetTrigger(idle);
    animator.ResetTrigger("idle");
    EXPECT_FALSE(animator.GetTrigger(idle));

    // Left alone: the frame's render sees it, and it is cleared once the frame has ended.
    RenderProbe& render = world.System<RenderProbe>();
    render.animator = &animator;
    animator.SetTrigger(idle);
    // Nothing consumes the trigger in this step, so the render still finds it set, and it is gone
    // by the time Step returns.
    world.Step(kFrame);
    EXPECT_TRUE(render.sawTrigger);
    EXPECT_FALSE(animator.GetTrigger(idle));
    world.Step(kFrame);
    EXPECT_FALSE(render.sawTrigger);

    // Setting it again in a later frame works the same way.
    animator.SetTrigger(idle);
    EXPECT_TRUE(animator.GetTrigger(idle));
    world.Step(kFrame);
    EXPECT_FALSE(animator.GetTrigger(idle));
}

TEST_F(AnimatorTest, StatesRecordTheirNameAndTimeInThem) {
    animator.Play("Idle");
    world.Step(kFrame);  // starts the animator
    // 30 steps of 1/60 s make 0.5 s; the tolerance of 0.02 is a little more than one frame.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_NEAR(animator.stateTime(), 0.5f, 0.02f);

    // Playing the current state again does not restart it.
    animator.Play("Idle");
    EXPECT_NEAR(animator.stateTime(), 0.5f, 0.02f);

    // At speed 2, six frames are 6/60 * 2 = 0.2 s of state time. The fade runs on the same scaled
    // time: 0.2 of 0.5 s gives a weight of 0.4, where unscaled time would give 0.2.
    animator.speed = 2.0f;
    animator.CrossFade("Walk", 0.5f);
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_EQ(animator.previousState(), "Idle");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator.crossFadeWeight(), 0.0f);
    for (int frame = 0; frame < 6; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_NEAR(animator.stateTime(), 0.2f, 0.01f) << "twice as fast";
    EXPECT_NEAR(animator.crossFadeWeight(), 0.4f, 0.02f);

    // A disabled animator holds its time.
    animator.SetEnabled(false);
    world.Step(kFrame);
    EXPECT_NEAR(animator.stateTime(), 0.2f, 0.01f);

    // Play switches at once, even with the fade unfinished and the animator disabled: the previous
    // state is dropped and the weight goes to 1.
    animator.Play("Run");
    EXPECT_EQ(animator.previousState(), "");
    EXPECT_FLOAT_EQ(animator.crossFadeWeight(), 1.0f);
}

}  // namespace
}  // namespace engine
