/*
 * Runs the client's start-up as a routine and flushes buffered analytics whenever the game may be
 * about to stop running.
 */
#include "game/services/publisher/VorellUI.h"

#include "engine/log/Log.h"
#include "game/services/publisher/AnalyticsSink.h"
#include "game/services/publisher/VorellCore.h"

namespace VorellSDK {
namespace {

void FlushAnalytics() {
    if (Publisher::AnalyticsSink* sink = Publisher::AnalyticsSink::Shared()) {
        sink->Flush();
    }
}

}  // namespace

void VorellUI::OnCreate() {
    // The flag is static and outlives the component, so a value left by an earlier start screen is
    // reset here.
    isSDKReady = false;
}

void VorellUI::OnStart() {
    StartRoutine(StartScreen());
}

engine::Routine VorellUI::StartScreen() {
    // Load finishes before the event is raised, so listeners can read the new values at once.
    // Readiness follows only after the wait.
    RemoteConfig::GetInstance().Load(RemoteConfig::SourcePath(), remoteKeys);
    VorellCore::onRemoteConfigLoaded.Raise();
    co_await engine::WaitRealSeconds(startScreenSeconds);
    isSDKReady = true;
    engine::Log::Info("Vorell: ready");
}

void VorellUI::OnPause(bool paused) {
    if (paused) {
        FlushAnalytics();
    }
}

void VorellUI::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        FlushAnalytics();
    }
}

void VorellUI::OnQuit() {
    FlushAnalytics();
}

}  // namespace VorellSDK
