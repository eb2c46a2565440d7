/*
 * Checks that the frame loop commits preferences once for a frame with writes and not at all for
 * one without. A component writes many values per frame, the commit system in the same world
 * gathers them, and the commit count is compared before and after. The store is opened before the
 * world exists and closed after it is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "support/TempDir.h"

namespace {

// Writes the same keys many times per frame, like an unlock point paying 400 notes a step.
struct Payer : engine::Component {
    int writesPerFrame = 400;
    void OnUpdate() override {
        for (int i = 0; i < writesPerFrame; ++i) {
            // The frame number makes the values new in each frame, since rewriting stored values
            // would commit nothing. The last write to "remainMoney2" has i = 398, so frame 5
            // leaves 5398 there.
            engine::Prefs::SetInt("remainMoney" + std::to_string(i % 3),
                                  static_cast<int>(engine::Time::frameCount()) * 1000 + i);
        }
    }
};

TEST(FrameCommitTest, TheFrameLoopCommitsOncePerFrameWithWrites) {
    test::TempDir dir;
    ASSERT_TRUE(engine::Prefs::Open(dir.Path()));
    {
        engine::World world;
        world.System<engine::PrefsCommitSystem>();
        auto& payer = world.CreateObject("payer").AddComponent<Payer>();
        world.Step(1.0f / 60.0f);  // starts the payer: no writes yet
        const uint64_t before = engine::Prefs::CommitCount();
        for (int i = 0; i < 5; ++i) {
            world.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(engine::Prefs::CommitCount() - before, 5u);
        payer.SetEnabled(false);
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(engine::Prefs::CommitCount() - before, 5u);
    }
    const int stored = engine::Prefs::GetInt("remainMoney2");
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(dir.Path()));
    EXPECT_EQ(engine::Prefs::GetInt("remainMoney2"), stored);
    engine::Prefs::Close();
}

}  // namespace
