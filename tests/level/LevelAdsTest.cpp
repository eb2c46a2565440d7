#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/services/BannerCanvas.h"
#include "game/services/RwManager.h"
#include "game/services/publisher/AdNetworkSettings.h"
#include "game/services/publisher/PXAdvertisementManager.h"
#include "game/services/publisher/PublisherServices.h"
#include "game/services/publisher/VorellUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::RwManager;
using PexlyGames::Advertisements::AdNetworkSettings;
using PexlyGames::Advertisements::PXAdvertisementManager;

Tavo::Corrin::UI::InGame::InGameUI& Hud() {
    return *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
}

// The first level with the simulated ad network running under `policy`, its ad manager
// started and its banner up; the bank holds `bankCredit`.
class AdLevel {
public:
    explicit AdLevel(const std::string& policy, int32_t bankCredit = 0) {
        AdNetworkSettings::policy = policy;
        engine::Prefs::SetInt("bankCredit", bankCredit);
        Publisher::StartAdNetwork(run.world());
        run.Load();
        ready_ = run.RunUntil(
            [] { return RwManager::Instance() && RwManager::Instance()->IsInitialized(); }, 5.0);
        run.Frames(30);
    }
    ~AdLevel() {
        AdNetworkSettings::policy.clear();
        VorellSDK::VorellUI::isSDKReady = false;
    }
    AdLevel(const AdLevel&) = delete;
    AdLevel& operator=(const AdLevel&) = delete;

    [[nodiscard]] bool ready() const { return ready_; }

    test::LevelRun run;

private:
    bool ready_ = false;
};

// The bank's take-everything offer paid through a real video of the network: a finished
// video moves the whole balance onto the stack, a skipped or failed one moves nothing; the
// game is slowed and the character stopped while the video plays and the level plays on as
// before afterwards.
TEST(LevelAdsTest, TheBanksTakeEverythingPaysOnlyForAVideoWatchedToItsEnd) {
    struct Case {
        const char* policy;
        bool paid;
    };
    for (const Case& c : {Case{"finish", true}, Case{"skip", false}, Case{"fail", false}}) {
        SCOPED_TRACE(c.policy);
        AdLevel level(c.policy, 50);
        ASSERT_TRUE(level.ready());
        test::LevelRun& run = level.run;
        run.Tap();
        const glm::vec3 door =
            run.world().FindObjectOfType<Main::Scripts::BankTrigger>()->transform().position();
        ASSERT_TRUE(run.WalkTo(door, 0.3f));
        ASSERT_TRUE(Hud().bankUI->sceneObject().activeInHierarchy());

        run.TapOn(Hud().bankUI->interestButton->transform());
        const PXAdvertisementManager& network = PXAdvertisementManager::Instance();
        if (std::string(c.policy) != "fail") {
            EXPECT_EQ(network.showing(), PXAdvertisementManager::Showing::RewardedVideo);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
            EXPECT_FALSE(run.player().playerMovement->canMove);
        }
        ASSERT_TRUE(run.RunUntil(
            [&] {
                return network.showing() == PXAdvertisementManager::Showing::Nothing &&
                       !RwManager::IsRwWatching();
            },
            10.0));
        run.Frames(2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Main::Scripts::Bank::moneyCount, c.paid ? 0 : 50);
        EXPECT_EQ(run.stack().currentObjCount, c.paid ? 25 : 0);
    }
}

// From the boot scene the ad manager starts behind the splash screen and goes on into the
// level: one manager, started once, its banner already up when the level begins.
TEST(LevelAdsTest, TheBootScenesAdManagerStartsOnceAndServesTheLevel) {
    test::LevelRun run;
    Publisher::StartAdNetwork(run.world());
    run.Load("Boot");
    ASSERT_TRUE(run.RunUntil(
        [&] { return run.world().scenes().activeScene().name() == "Tutorial1"; }, 10.0));
    run.Frames(2);
    EXPECT_EQ(run.world().FindObjectsOfType<RwManager>().size(), 1u);
    ASSERT_NE(RwManager::Instance(), nullptr);
    EXPECT_TRUE(RwManager::Instance()->IsInitialized());
    EXPECT_TRUE(RwManager::Instance()->IsBannerShown());
    const auto* area = Hud().floatingJoystick->sceneObject().GetComponent<engine::UiRect>();
    EXPECT_NEAR(area->ScreenRect().min.y, Main::Scripts::BannerCanvas::kHeight, 0.5f);
}

// With the banner up the joystick's area starts above the strip, and steering still walks.
TEST(LevelAdsTest, TheBannerKeepsTheJoystickClearAndTheLevelPlayable) {
    AdLevel level("finish");
    ASSERT_TRUE(level.ready());
    ASSERT_TRUE(RwManager::Instance()->IsBannerShown());
    const auto* area = Hud().floatingJoystick->sceneObject().GetComponent<engine::UiRect>();
    EXPECT_NEAR(area->ScreenRect().min.y, Main::Scripts::BannerCanvas::kHeight, 0.5f);
    test::LevelRun& run = level.run;
    const glm::vec3 start = run.playerPosition();
    run.Tap();
    EXPECT_TRUE(run.WalkTo(start + glm::vec3(3.0f, 0.0f, 0.0f), 0.3f, 5.0));
}

}  // namespace
