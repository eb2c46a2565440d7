/*
 * Checks what ends up in the analytics file when game code reports something. Each test acts
 * through the game-facing calls or the ad revenue events, then flushes the shared sink and reads
 * the file back as one text line per event, so that service, name, level and parameters are
 * compared together. The fixture supplies the state this depends on: in-memory prefs holding the
 * stored levels, and a sink that writes to a temporary folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/LevelManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ControllerAnalytics.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/publisher/AdMediation.h"
#include "game/services/publisher/AnalyticsLog.h"
#include "game/services/publisher/AnalyticsSink.h"
#include "game/services/publisher/MobileAnalytics.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Tavo::Corrin::Analytics::AnalyticsManager;
using P = ParametricAnalyticsManager;

// Each line of the analytics file as "service name level parameters".
std::vector<std::string> Lines(const std::filesystem::path& dir) {
    std::vector<std::string> lines;
    for (const auto& event : Publisher::AnalyticsLog::Read(dir).events) {
        // The level is dumped as JSON, so a null level shows as the word null, and an event
        // without parameters gets {} in their place. Parameters keep the order in which they were
        // written: the ad events expect ad_unit_name before ad_format, which sorted keys would not
        // give.
        lines.push_back(event["service"].get<std::string>() + " " +
                        event["name"].get<std::string>() + " " + event["level"].dump() + " " +
                        (event.contains("parameters") ? event["parameters"].dump() : "{}"));
    }
    return lines;
}

class AnalyticsEventsTest : public ::testing::Test {
protected:
    // Prefs must be open before the levels are stored. Events that are not given a level carry the
    // current one, 3; the reached level is 4, so mixing up the two would show.
    AnalyticsEventsTest() {
        engine::Prefs::OpenInMemory();
        Main::Scripts::PlayerPrefKeys::SetCurrentLevel(3);
        Main::Scripts::PlayerPrefKeys::SetReachedLevel(4);
        Publisher::AnalyticsSink::SetShared(Publisher::AnalyticsSink::Open(dir.Path()));
    }
    ~AnalyticsEventsTest() override {
        // Collection, sink and prefs are process-wide and would carry over into the next test. The
        // folder is a member, so it is destroyed only after this body has taken the sink out of
        // use.
        Publisher::MobileAnalytics::SetAnalyticsCollectionEnabled(false);
        Publisher::AnalyticsSink::SetShared(nullptr);
        engine::Prefs::Close();
    }

    // Returns everything written since the fixture was built, not just what is new, so callers
    // compare with an earlier count or expect the full list. Without the flush, events still held
    // by the sink could be absent from the file.
    std::vector<std::string> Sent() {
        Publisher::AnalyticsSink::Shared()->Flush();
        return Lines(dir.Path());
    }

    test::TempDir dir;
};

TEST_F(AnalyticsEventsTest, EveryGameplayEventReachesThePublisherClientWithItsParametersInOrder) {
    // Journey durations are rounded to whole numbers with halves going to the even neighbour: 62.5
    // becomes 62.0 and 63.5 becomes 64.0. The level start, complete and fail calls carry their own
    // level, which is why 4 appears in some lines beside the stored 3.
    const struct {
        std::function<void()> send;
        const char* line;
    } cases[] = {
        {[] { P::LogJourneyStarted("001"); },
         R"(vorell journey_started 3 {"id":"001","level_id":3})"},
        {[] { P::LogJourneyCompleted("012", 62.5); },
         R"(vorell journey_completed 3 {"id":"012","journey_duration":62.0,"levelId":3})"},
        {[] { P::LogJourneyCompleted("012", 63.5); },
         R"(vorell journey_completed 3 {"id":"012","journey_duration":64.0,"levelId":3})"},
        {[] { P::UnlockField(5, 20); }, R"(vorell unlocked_field 3 {"id":5,"fieldType":20})"},
        {[] { P::TakenPetrol(2); }, R"(vorell oil_collected 3 {"petrol_amount":2})"},
        {[] { P::SpentPetrol(4); }, R"(vorell oil_spent 3 {"petrol_amount":4})"},
        {[] { P::UpgradedPlayerCap(2); },
         R"(vorell player_capacity_upgrade 3 {"upgradedLevel":2})"},
        {[] { P::UpgradedGrowthSpeed(3); },
         R"(vorell player_growthSpeed_upgrade 3 {"upgradedLevel":3})"},
        {[] { P::FoundGiftBox(); }, "vorell found_giftBox 3 {}"},
        {[] { P::LostGiftBox(); }, "vorell lost_giftBox 3 {}"},
        {[] { P::OpenedGiftBox("chestGame"); },
         R"(vorell opened_giftBox 3 {"giftBoxType":"chestGame"})"},
        {[] { P::ClaimedGiftBox("spinnerGame"); },
         R"(vorell claimed_giftBox 3 {"giftBoxType":"spinnerGame"})"},
        {[] { P::NoThanksGiftBox("worldGame"); },
         R"(vorell noThanks_giftBox 3 {"giftBoxType":"worldGame"})"},
        {[] { P::FoundHelper(40, 6); }, R"(vorell found_helper 3 {"fieldType":40,"helperId":6})"},
        {[] { P::ClaimedHelper(40, 6); },
         R"(vorell claimed_helper 3 {"fieldType":40,"helperId":6})"},
        {[] { P::EnteredBank(9); }, R"(vorell entered_bank 3 {"bankId":9})"},
        {[] { P::ExitedBank(9); }, R"(vorell exited_bank 3 {"bankId":9})"},
        {[] { P::ClickedWithdrawMoney(9); }, R"(vorell clicked_withdraw_money 3 {"bankId":9})"},
        {[] { P::ClickedGetInterest(9); }, R"(vorell clicked_get_interest 3 {"bankId":9})"},
        {[] { P::StartUnlockArea(7); }, R"(vorell start_unlock_area 3 {"expansionId":7})"},
        {[] { P::FinishedUnlockArea(7); }, R"(vorell finished_unlock_area 3 {"expansionId":7})"},
        {[] { P::ClickedMap(); }, "vorell clicked_map 3 {}"},
        {[] { P::ClosedMap(); }, "vorell closed_map 3 {}"},
        {[] { P::StartedState(); }, "vorell started_state 3 {}"},
        {[] { P::FinishedState(); }, "vorell finished_state 3 {}"},
        {[] { P::FoundPowerUp("hoverboard"); },
         R"(vorell found_powerUp 3 {"powerUpType":"hoverboard"})"},
        {[] { P::ClaimedPowerUp("rollerSkate"); },
         R"(vorell claimed_powerUp 3 {"powerUpType":"rollerSkate"})"},
        {[] { P::NoThanksPowerUp("cosmetic"); },
         R"(vorell noThanks_powerUp 3 {"powerUpType":"cosmetic"})"},
        {[] { AnalyticsManager::LogRwWatchedEvent("HelperRw"); },
         "vorell rw_watched_HelperRw 3 {}"},
        {[] { AnalyticsManager::LogRwFailedEvent("HelperRw"); }, "vorell rw_failed_HelperRw 3 {}"},
        {[] { Tavo::Corrin::SceneManagement::LevelManager::InitUnlocked(); },
         "vorell Unlocked_1 3 {}"},
        {[] { AnalyticsManager::LogLevelStartEvent(4); }, "vorell level_started 4 {}"},
        {[] { AnalyticsManager::LogLevelCompleteEvent(3); }, "vorell level_completed 3 {}"},
        {[] { AnalyticsManager::LogLevelFailEvent(4, 70); },
         R"(vorell level_failed 4 {"score":70})"},
        {[] {
             // These three calls write no event; the null line below tells the loop to expect an
             // unchanged count.
             AnalyticsManager::LogStoreClickedEvent();
             AnalyticsManager::LogRandomSkinUnlockEvent("cluster", 100);
             AnalyticsManager::LogMoneyRewardedEvent();
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "sends nothing");
        const size_t before = Sent().size();
        c.send();
        const std::vector<std::string> lines = Sent();
        if (!c.line) {
            EXPECT_EQ(lines.size(), before);
            continue;
        }
        // Fatal, because lines.back() needs at least one entry. Asking for exactly one more line
        // also shows that the call did not report twice.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back(), c.line);
    }
}

TEST_F(AnalyticsEventsTest, EveryPaidImpressionSendsTwoMobileEventsNamingItsFormat) {
    using PexlyGames::Advertisements::AdInfo;
    using PexlyGames::Advertisements::AdMediation;
    engine::World world;
    world.CreateObject("MobileAnalytics").AddComponent<Main::Scripts::ControllerAnalytics>();
    // A second copy gives way to the first.
    world.CreateObject("MobileAnalytics").AddComponent<Main::Scripts::ControllerAnalytics>();
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Publisher::MobileAnalytics::IsCollectionEnabled());
    // The last value, "inter", appears in none of the expected lines: the format that is sent
    // follows from which event was raised, not from this ad.
    const AdInfo ad{0.25, "SimNet", "8dbc74254770f589", "inter"};
    AdMediation::OnInterstitialAdRevenuePaidEvent.Raise(ad);
    AdMediation::OnRewardedAdRevenuePaidEvent.Raise(ad);
    AdMediation::OnBannerAdRevenuePaidEvent.Raise(ad);
    std::vector<std::string> expected;
    for (const char* format : {"Fullscreen", "Rewarded Video", "Banner"}) {
        const std::string params =
            std::string(R"({"ad_platform":"local_sim","ad_source":"SimNet",)") +
            R"("ad_unit_name":"8dbc74254770f589","ad_format":")" + format +
            R"(","value":0.25,"currency":"USD"})";
        // The whole list is compared, so the order of the two names counts. Three ads give six
        // lines; if the second component listened as well, there would be more.
        expected.push_back("mobile ad_impression null " + params);
        expected.push_back("mobile custom_ad_impression null " + params);
    }
    EXPECT_EQ(Sent(), expected);
}

}  // namespace
