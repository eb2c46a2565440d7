// Every test case starts with the game's static values as a fresh process has them. The
// game keeps tuning values (most of them targets of the remote values) and a few running
// states in statics; CTest runs each case in a process of its own, and this listener gives
// the same start to cases run one after another in one process.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/haptics/Haptics.h"
#include "game/bank/Bank.h"
#include "game/framework/scene/LevelManager.h"
#include "game/money/FieldMoneyChanger.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/rewards/GiftBoxButtonValues.h"
#include "game/rewards/GiftBoxTimeControl.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/rewards/VideoPlayerController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/RwManager.h"
#include "game/services/UserJourneyReporter.h"
#include "game/services/publisher/AdNetworkSettings.h"
#include "game/services/publisher/MobileAnalytics.h"
#include "game/services/publisher/PXAdvertisementManager.h"
#include "game/services/publisher/RemoteConfig.h"
#include "game/services/publisher/VorellUI.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/unlock/ExpandCounter.h"
#include "game/upgrades/HoverRewardUpgradeWorldController.h"
#include "game/upgrades/MagnetUpgradeWorldController.h"

namespace {

class FreshStatics final : public ::testing::EmptyTestEventListener {
public:
    // The values as the program starts its tests: every static initialiser has run (the
    // test binary's own ones too, such as the analytics recording).
    void OnTestProgramStart(const ::testing::UnitTest& /*unitTest*/) override {
        using namespace Main::Scripts;
        namespace Ads = PexlyGames::Advertisements;
        Keep(FieldMoneyChanger::multiplier);
        Keep(MoneyValueAdjuster::defaultMoneyValue);
        Keep(StackMoney::DefaultStackSize);
        Keep(StackMoney::IncreaseStackSize);
        Keep(PlayerMovement::PlayerSpeed);
        Keep(Bank::moneyCount);
        Keep(ExpandCounter::ExpandCount);
        Keep(RwManager::isRwWatching);
        Keep(RwManager::PauseGameOnAds);
        Keep(ParametricAnalyticsManager::keepRecord);
        Keep(Tavo::Corrin::Analytics::AnalyticsManager::keepRecord);
        Keep(UserJourneyReporter::JourneyLevel);
        Keep(UserJourneyReporter::RateUsTimerDuration);
        Keep(UserJourneyReporter::FirstInterTimerDuration);
        Keep(UserJourneyReporter::RegularInterTimerDuration);
        Keep(UserJourneyReporter::hoverboardTime);
        Keep(UserJourneyReporter::magnetTime);
        Keep(UserJourneyReporter::journeyStartTime);
        Keep(UserJourneyReporter::elapsedDuration);
        Keep(UI::UpgradeUI::Scripts::WorldUI::HoverRewardUpgradeWorldController::hoverboardTime);
        Keep(UI::UpgradeUI::Scripts::WorldUI::MagnetUpgradeWorldController::magnetTime);
        Keep(GamePlay::GiftBox::GiftBoxTimeControl::FreezeTime);
        Keep(GamePlay::GiftBox::GiftBoxButtonValues::ClaimButtonOpenDuration);
        Keep(GamePlay::GiftBox::GiftBoxButtonValues::CancelButtonOpenDuration);
        Keep(GamePlay::GiftBox::GiftBoxTimer::GiftBoxDisappearDuration);
        Keep(GamePlay::GiftBox::VideoPlayer::VideoPlayerController::OpeningClipDuration);
        Keep(Tavo::Corrin::Haptic::HapticManager::isLocked);
        Keep(Tavo::Corrin::Haptic::HapticManager::isContinuousHapticContinue);
        Keep(Tavo::Corrin::Haptic::HapticManager::continuousDurationTime);
        Keep(Tavo::Corrin::Haptic::HapticManager::canHaptic);
        Keep(Tavo::Corrin::SceneManagement::LevelManager::IsLevelPlaying);
        Keep(Ads::AdNetworkSettings::policy);
        Keep(VorellSDK::RemoteConfig::sourceFile);
        Keep(VorellSDK::VorellUI::isSDKReady);
        Keep(engine::Application::targetFrameRate);
        Keep(engine::Application::pauseRequested);
        restores_.push_back(
            [backend = engine::Haptics::backend(), on = engine::Haptics::enabled()] {
                engine::Haptics::SetBackend(backend);
                engine::Haptics::SetEnabled(on);
            });
    }

    void OnTestStart(const ::testing::TestInfo& /*info*/) override {
        for (const std::function<void()>& restore : restores_) {
            restore();
        }
        // The ad network as a new process finds it: not started, nothing showing; the
        // analytics collection off until the game switches it on.
        PexlyGames::Advertisements::PXAdvertisementManager::Instance().Reset({});
        Publisher::MobileAnalytics::SetAnalyticsCollectionEnabled(false);
    }

private:
    template <class T>
    void Keep(T& value) {
        restores_.push_back([&value, fresh = value] { value = fresh; });
    }

    std::vector<std::function<void()>> restores_;
};

// Listeners join before the tests run; gtest owns and deletes it.
const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
    return true;
}();

}  // namespace
