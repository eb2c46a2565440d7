#pragma once

#include <span>

#include "engine/core/Component.h"
#include "game/services/publisher/RemoteConfig.h"

namespace VorellSDK {

// The client's start screen, on the boot scene's persistent services object. When the boot
// scene starts it reads the remote values (RemoteConfig::SourcePath, checked against
// remoteKeys) and raises VorellCore::onRemoteConfigLoaded; after startScreenSeconds of real
// time it reports the client ready. So everything that waits for readiness, the first level
// included, runs with the remote values applied. Pausing, losing focus and quitting write
// the analytics buffer to its file.
class VorellUI : public engine::Component {
public:
    static inline bool isSDKReady = false;

    float startScreenSeconds = 1.0f;
    std::span<const RemoteKey> remoteKeys;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    engine::Routine StartScreen();
};

}  // namespace VorellSDK
