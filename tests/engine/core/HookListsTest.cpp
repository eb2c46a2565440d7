#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"

using engine::Hook;
using engine::World;
using Log = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records the per-frame hooks it overrides as "<label>:<hook>".
class Recorder : public engine::Component {
public:
    Recorder(Log& log, std::string label) : log_(log), label_(std::move(label)) {}

protected:
    void Record(const char* hook) { log_.push_back(label_ + ":" + hook); }

private:
    Log& log_;
    std::string label_;
};

struct Updater : Recorder {
    using Recorder::Recorder;
    void OnUpdate() override { Record("update"); }
};
// Keeps its base's override: the derived type must still be called.
struct QuietUpdater : Updater {
    using Updater::Updater;
};
struct LateUpdater : Recorder {
    using Recorder::Recorder;
    void OnLateUpdate() override { Record("late"); }
};
struct Everything : Updater {
    using Updater::Updater;
    void OnPhysicsStep() override { Record("step"); }
    void OnLateUpdate() override { Record("late"); }
    void OnFocus(bool hasFocus) override { Record(hasFocus ? "focus" : "blur"); }
};
struct Idle : engine::Component {};

class HookLists : public ::testing::Test {
protected:
    Log log;
    World world;

    template <class T>
    T& Add(const std::string& label) {
        return world.CreateObject(label).AddComponent<T>(log, label);
    }
    void Idles(int count) {
        for (int i = 0; i < count; ++i) {
            world.CreateObject("idle").AddComponent<Idle>();
        }
    }
    // One frame of exactly one physics step.
    Log Frame() {
        log.clear();
        world.Step(world.clock().fixedDeltaTime);
        return log;
    }
};

TEST_F(HookLists, EachHookCallsItsComponentsInTheOrderTheyStartedRunning) {
    Idles(3);
    auto& a = Add<Everything>("a");
    Idles(3);
    Add<LateUpdater>("b");
    Add<QuietUpdater>("c");
    Add<Updater>("d");
    EXPECT_EQ(Frame(), (Log{"a:step", "a:update", "c:update", "d:update", "a:late", "b:late"}));
    // Switched off and on again, it runs after the others, as it started running last.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Log{"a:step", "c:update", "d:update", "a:update", "b:late", "a:late"}));
    log.clear();
    world.SendFocus(false);
    EXPECT_EQ(log, (Log{"a:blur"}));
}

TEST_F(HookLists, OnlyTheTypesThatOverrideAHookStayOnItsList) {
    Idles(100);
    Add<Updater>("a");
    Add<LateUpdater>("b");
    Frame();
    EXPECT_EQ(world.hookListSize(Hook::Update), 1u);
    EXPECT_EQ(world.hookListSize(Hook::LateUpdate), 1u);
    EXPECT_EQ(world.hookListSize(Hook::PhysicsStep), 0u);
    // A type once seen keeping a default never joins that hook's list again.
    Idles(10);
    Add<Updater>("c");
    EXPECT_EQ(world.hookListSize(Hook::Update), 2u);
    EXPECT_EQ(world.hookListSize(Hook::LateUpdate), 1u);
    EXPECT_EQ(Frame(), (Log{"a:update", "c:update", "b:late"}));
}

// Switches other components off, on, or destroys them from its own update.
struct Meddler : Updater {
    using Updater::Updater;
    std::vector<engine::Component*> disable;
    std::vector<engine::Component*> enable;
    std::vector<engine::SceneObject*> destroy;
    void OnUpdate() override {
        Updater::OnUpdate();
        for (auto* c : disable) {
            c->SetEnabled(false);
        }
        for (auto* c : enable) {
            c->SetEnabled(true);
        }
        for (auto* o : destroy) {
            World::Current().Destroy(*o);
        }
        disable.clear();
        enable.clear();
        destroy.clear();
    }
};

TEST_F(HookLists, APassMaySwitchOffOnOrDestroyAnythingItVisits) {
    auto& before = Add<Updater>("before");
    auto& meddler = Add<Meddler>("meddler");
    auto& after = Add<Updater>("after");
    auto& doomed = Add<Updater>("doomed");
    auto& late = Add<Everything>("late");
    auto& idle = world.CreateObject("idle").AddComponent<Idle>();
    Frame();
    // Off for the rest of this pass; on again, it waits for the next frame; a destroyed one
    // still runs its late hook this frame (destruction comes at the end).
    before.SetEnabled(false);
    meddler.disable = {&after, &meddler, &idle};
    meddler.enable = {&before};
    meddler.destroy = {&late.sceneObject(), &doomed.sceneObject()};
    EXPECT_EQ(Frame(),
              (Log{"late:step", "meddler:update", "doomed:update", "late:update", "late:late"}));
    after.SetEnabled(true);
    meddler.SetEnabled(true);
    idle.SetEnabled(true);
    EXPECT_EQ(Frame(), (Log{"before:update", "after:update", "meddler:update"}));
}

TEST_F(HookLists, StartsComeBeforeTheFirstHookOfAComponent) {
    struct Starter : Updater {
        using Updater::Updater;
        void OnStart() override { Record("start"); }
    };
    Add<Starter>("a");
    world.Step(kFrame);
    auto& b = Add<Starter>("b");
    b.SetEnabled(false);
    EXPECT_EQ(Frame(), (Log{"a:update"}));
    b.SetEnabled(true);
    EXPECT_EQ(Frame(), (Log{"b:start", "a:update", "b:update"}));
}

}  // namespace
