/*
 * Drives Timer by stepping a World in fixed frames and recording the game time of the calls.
 * Create registers a timer under an id, and each stepped frame counts its interval down; call
 * counts, the immediate call, unscaled time and the stopping of timers with the same id are tested
 * singly and then across the forms of Create. Registration is static, so a test's timers have to
 * be stopped before its fixture is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/framework/timer/Timer.h"

namespace {

using engine::World;
using Tavo::Corrin::Utilities::Timer;

class TimerTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the timers are stopped while
    // the world and the list their actions write to still exist.
    ~TimerTest() override {
        for (const char* id : {"count", "repeat", "other", "real", "game", "scene", "self", "id"}) {
            Timer::StopAllTimers(id);
        }
    }

    void Run(float seconds, float frame = 0.25f) {
        // Adding 0.5 rounds to the nearest frame, so a quotient slightly below a whole number does
        // not lose one: 3.75 s at 0.25 s makes 15 frames. 0.25 is exact in binary, which is why
        // the recorded times can be compared for equality.
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.Step(frame);
        }
    }
    [[nodiscard]] Timer::Action Record() {
        // The action captures the fixture by pointer and must not run after it is destroyed.
        return [this] { calls.push_back(engine::Time::time()); };
    }

    World world;
    std::vector<float> calls;
};

TEST_F(TimerTest, CountedTimerCallsOnEachIntervalThenRemovesItself) {
    Timer::Create(Record(), 1.0f, "count", 3);
    Run(3.75f);
    EXPECT_EQ(calls, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    // The third call came at 3.0, yet the timer is still registered at 3.75. It is removed at 4.0,
    // when the interval after its last call ends.
    EXPECT_TRUE(Timer::IsFuncActive("count"));
    Run(0.25f);
    EXPECT_FALSE(Timer::IsFuncActive("count"));
    Run(2.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimerTest, TriggerImmediatelySpendsOneCallAtCreation) {
    Timer::Create(Record(), 1.0f, "count", 3, true);
    EXPECT_EQ(calls, (std::vector<float>{0.0f}));
    Run(2.75f);
    // The call at creation is one of the three, so the calls come at 0, 1 and 2 and the removal at
    // 3.0, one interval earlier than without it.
    EXPECT_EQ(calls, (std::vector<float>{0.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(Timer::IsFuncActive("count"));
    Run(0.25f);
    EXPECT_FALSE(Timer::IsFuncActive("count"));
}

TEST_F(TimerTest, DefaultIterationRepeatsUntilStopped) {
    int finished = 0;
    auto timer = Timer::Create(Record(), 0.5f, "repeat");
    timer->SetOnTimerFinished([&] { ++finished; });
    Run(10.0f);
    // 10 s at an interval of 0.5 s gives 20 calls, the last of them on the final frame.
    EXPECT_EQ(calls.size(), 20u);
    Timer::StopTimer("repeat");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Timer::IsFuncActive("repeat"));
    Run(2.0f);
    EXPECT_EQ(calls.size(), 20u);
    // The object that drives the timer is named after its id and has to leave the scene along with
    // it.
    EXPECT_EQ(world.scenes().activeScene().FindRoot("Timer Object repeat"), nullptr);
}

TEST_F(TimerTest, OvershootCarriesOverToTheNextCall) {
    auto timer = Timer::Create(Record(), 0.25f, "count");
    world.Step(0.3f);
    EXPECT_EQ(calls.size(), 1u);
    // The frame of 0.3 s passes the interval of 0.25 s by 0.05 s, which is taken off the next one:
    // 0.25 - 0.05 = 0.2.
    EXPECT_NEAR(timer->Interval(), 0.2f, 1e-5f);
}

TEST_F(TimerTest, UnscaledTimersRunWhileTheGameIsPaused) {
    int real = 0;
    int game = 0;
    // After the id, the first flag is for stopping timers with the same id and the second for
    // unscaled time. Over 2 s this timer calls four times.
    Timer::Create([&] { ++real; }, 0.5f, "real", false, true);
    Timer::Create([&] { ++game; }, 0.5f, "game");
    engine::Time::SetTimeScale(0.0f);
    Run(2.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(real, 4);
    EXPECT_EQ(game, 0);
}

TEST_F(TimerTest, StopAllWithSameIdReplacesEarlierTimers) {
    int first = 0;
    int second = 0;
    int other = 0;
    Timer::Create([&] { ++first; }, 0.25f, "repeat");
    Timer::Create([&] { ++first; }, 0.25f, "repeat");
    Timer::Create([&] { ++other; }, 0.25f, "other");
    // The flag stops both earlier "repeat" timers before any frame has run, so they call nothing.
    // The timer with the other id is left alone.
    Timer::Create([&] { ++second; }, 0.25f, "repeat", true);
    Run(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(other, 4);
    Timer::StopAllTimers("repeat");
    EXPECT_FALSE(Timer::IsFuncActive("repeat"));
    EXPECT_TRUE(Timer::IsFuncActive("other"));
}

TEST_F(TimerTest, ADriverLostWithItsSceneStopsCountingAndStopsQuietly) {
    world.scenes().Register("Level", [](engine::Scene&) {});
    world.scenes().LoadSceneNow("Level");
    int finished = 0;
    auto timer = Timer::Create(Record(), 0.25f, "scene");
    timer->SetOnTimerFinished([&] { ++finished; });
    Run(0.5f);
    // Loading the scene again destroys the object that drives the timer. The calls stay at the two
    // made in the first 0.5 s, but the id remains registered until StopTimer, which then does not
    // run the finish callback.
    world.scenes().LoadSceneNow("Level");
    Run(1.0f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(Timer::IsFuncActive("scene"));
    Timer::StopTimer("scene");
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Timer::IsFuncActive("scene"));
}

TEST_F(TimerTest, ATimerStoppedInsideItsOwnActionNeverCallsAgain) {
    int count = 0;
    Timer::Create(
        [&] {
            ++count;
            // The timer is removed while its own action is still running. Left alone, it would
            // have called eight times in 2 s.
            Timer::StopTimer("self");
        },
        0.25f, "self");
    Run(2.0f);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(Timer::IsFuncActive("self"));
}

TEST_F(TimerTest, EveryCreateShapeNamesItsTimer) {
    auto noop = [] {};
    EXPECT_EQ(Timer::Create(noop, 1.0f)->FunctionID(), "");
    EXPECT_EQ(Timer::Create(noop, 1.0f, 2)->Iteration(), 2);
    EXPECT_EQ(Timer::Create(noop, 1.0f, "count")->FunctionID(), "count");
    EXPECT_EQ(Timer::Create(noop, 1.0f, "count", 4)->Iteration(), 4);
    // The position of the flag decides its meaning: before the id it selects unscaled time, after
    // the id it stops timers with the same id.
    EXPECT_EQ(Timer::Create(noop, 1.0f, true, "real")->FunctionID(), "real");
    EXPECT_EQ(Timer::Create(noop, 1.0f, "repeat", true)->FunctionID(), "repeat");
    EXPECT_EQ(Timer::Create(noop, 1.0f, "game", true, true, 5)->Iteration(), 5);
    EXPECT_EQ(Timer::Create(noop, 1.0f, "other", false, false, 3, true)->Iteration(), 2);
    // The timers created without an id are not in the fixture's list, so they are stopped here.
    Timer::StopAllTimers("");
}

// Every call form of Create, literal 0 and true included, and what it fills in.
TEST_F(TimerTest, EveryDocumentedCallFormCompilesAndFillsInItsDefaults) {
    struct Form {
        const char* call;
        std::function<std::shared_ptr<Timer>(Timer::Action)> create;
        std::string id;
        int32_t iteration;  // after an immediate call
        bool unscaled;
        bool stopsOthers;
        int immediateCalls;
    };
    using F = Timer::Action;
    // A string literal converts to bool more readily than to std::string, so a call can compile
    // and still pick the wrong overload; the table therefore checks the values that arrive. A
    // count of -1 stands where none was given. An immediate call takes one off a positive count,
    // so 3 is listed as 2, while 0 and -1 stay as they are.
    const std::vector<Form> forms = {
        {"(f, 1)", [](F f) { return Timer::Create(f, 1.0f); }, "", -1, false, false, 0},
        {"(f, 1, 0)", [](F f) { return Timer::Create(f, 1.0f, 0); }, "", 0, false, false, 0},
        {"(f, 1, 3, true)", [](F f) { return Timer::Create(f, 1.0f, 3, true); }, "", 2, false,
         false, 1},
        {"(f, 1, id)", [](F f) { return Timer::Create(f, 1.0f, "id"); }, "id", -1, false, false, 0},
        {"(f, 1, id, 0)", [](F f) { return Timer::Create(f, 1.0f, "id", 0); }, "id", 0, false,
         false, 0},
        {"(f, 1, id, 0, true)", [](F f) { return Timer::Create(f, 1.0f, "id", 0, true); }, "id", 0,
         false, false, 1},
        {"(f, 1, id, 3, false)", [](F f) { return Timer::Create(f, 1.0f, "id", 3, false); }, "id",
         3, false, false, 0},
        {"(f, 1, true, id)", [](F f) { return Timer::Create(f, 1.0f, true, "id"); }, "id", -1, true,
         false, 0},
        {"(f, 1, true, id, 0)", [](F f) { return Timer::Create(f, 1.0f, true, "id", 0); }, "id", 0,
         true, false, 0},
        {"(f, 1, true, id, 2, true)",
         [](F f) { return Timer::Create(f, 1.0f, true, "id", 2, true); }, "id", 1, true, false, 1},
        {"(f, 1, id, true)", [](F f) { return Timer::Create(f, 1.0f, "id", true); }, "id", -1,
         false, true, 0},
        {"(f, 1, id, true, 0)", [](F f) { return Timer::Create(f, 1.0f, "id", true, 0); }, "id", 0,
         false, true, 0},
        {"(f, 1, id, false, 4, true)",
         [](F f) { return Timer::Create(f, 1.0f, "id", false, 4, true); }, "id", 3, false, false,
         1},
        {"(f, 1, id, true, true)", [](F f) { return Timer::Create(f, 1.0f, "id", true, true); },
         "id", -1, true, true, 0},
        {"(f, 1, id, false, true, 0)",
         [](F f) { return Timer::Create(f, 1.0f, "id", false, true, 0); }, "id", 0, true, false, 0},
        {"(f, 1, id, true, false, 3, true)",
         [](F f) { return Timer::Create(f, 1.0f, "id", true, false, 3, true); }, "id", 2, false,
         true, 1},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.call);
        Timer::StopAllTimers(form.id);
        bool earlierStopped = false;
        // A timer with the same id is created first, and its finish callback shows whether the
        // form under test stopped it.
        Timer::Create([] {}, 1.0f, form.id)->SetOnTimerFinished([&] { earlierStopped = true; });
        int immediate = 0;
        const auto timer = form.create([&] { ++immediate; });
        EXPECT_EQ(timer->FunctionID(), form.id);
        EXPECT_EQ(timer->Iteration(), form.iteration);
        EXPECT_EQ(timer->UseUnscaledDeltaTime(), form.unscaled);
        EXPECT_FLOAT_EQ(timer->GetBaseInterval(), 1.0f);
        EXPECT_EQ(immediate, form.immediateCalls);
        EXPECT_EQ(earlierStopped, form.stopsOthers);
        // Both timers' callbacks refer to locals of this pass, so they must be stopped before it
        // ends. This comes after the check of earlierStopped, because stopping the first timer
        // here may set it.
        Timer::StopAllTimers(form.id);
    }
}

// The call at creation must not turn the count of 0 into "repeat until stopped".
TEST_F(TimerTest, IterationZeroWithAnImmediateCallCallsOnceAndGoes) {
    Timer::Create(Record(), 1.0f, "id", 0, true);
    EXPECT_EQ(calls, (std::vector<float>{0.0f}));
    // The one call is already spent, but the timer stays registered until its first interval has
    // passed.
    Run(1.0f);
    EXPECT_FALSE(Timer::IsFuncActive("id"));
    Run(3.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, IterationZeroCallsNothingAndGoesWhenItsFirstIntervalEnds) {
    Timer::Create(Record(), 1.0f, "id", 0);
    Run(0.75f);
    // A count of 0 does not remove the timer at creation: it is still there at 0.75 s and goes at
    // 1.0 s without having called.
    EXPECT_TRUE(Timer::IsFuncActive("id"));
    Run(0.25f);
    EXPECT_FALSE(Timer::IsFuncActive("id"));
    Run(2.0f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
