#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoplayInput.h"
#include "game/scenes/RunProgress.h"
#include "helpers/HelperRun.h"

namespace {

using Main::Scripts::HelperStateMachine;
using Main::Scripts::RwManager;
using test::HelperRun;

// The first level played by the autoplayer, with the ad manager in the scene. When
// `videosFinish`, every helper video asked for is watched to its end (the ad manager of the
// tests has none to show, so the stand-in finishes it in the next frame).
class HelperAutoplayTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        progress = &run.world().System<Main::Scripts::RunProgress>();
        run.world().System<engine::InputSystem>().SetSource(
            std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(run.world()));
        run.Open();
        asked_ = RwManager::Instance()->OnRewardedAdResultCallback.Subscribe(
            [this](RwManager::RwCallback result, const std::string& rewardType) {
                if (result == RwManager::RwCallback::Failed && rewardType == "Helper") {
                    ++videosAsked;
                    finishNext_ = GetParam();
                }
            });
    }

    // Runs until done() or the level ends, standing in for the videos.
    bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
        return run.RunUntil(
            [&] {
                if (finishNext_) {
                    finishNext_ = false;
                    HelperRun::FinishVideo();
                }
                withdrawals += Main::Scripts::Bank::moneyCount < lastBanked_ ? 1 : 0;
                lastBanked_ = Main::Scripts::Bank::moneyCount;
                return done();
            },
            maxSeconds);
    }

    HelperRun run;
    Main::Scripts::RunProgress* progress = nullptr;
    int videosAsked = 0;
    int withdrawals = 0;

private:
    engine::Subscription asked_;
    bool finishNext_ = false;
    int32_t lastBanked_ = 0;
};

TEST_P(HelperAutoplayTest, HiresTheHelpersWhenAVideoIsOfferedAndCompletesTheLevel) {
    const bool videosFinish = GetParam();
    // The first field's helper is there from the start.
    ASSERT_TRUE(PlayUntil([&] { return videosAsked > 0; }, 30.0));
    ASSERT_TRUE(PlayUntil([&] { return (progress->levelsCompleted() > 0); }, 900.0));

    int hired = 0;
    for (HelperStateMachine* helper : run.helpers()) {
        hired += helper->IsAwaken() ? 1 : 0;
    }
    if (videosFinish) {
        EXPECT_EQ(hired, 3);
        EXPECT_EQ(videosAsked, 3);
        // The helpers banked money, and the player took it.
        EXPECT_GT(withdrawals, 0);
    } else {
        // Claimed once each, then left asleep.
        EXPECT_EQ(hired, 0);
        EXPECT_EQ(videosAsked, 3);
    }
    EXPECT_FALSE(HelperRun::PromptShown());
}

INSTANTIATE_TEST_SUITE_P(Videos, HelperAutoplayTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Finish" : "Fail"; });

}  // namespace
