#pragma once

#include "engine/event/Event.h"

namespace VorellSDK {

// The client's notifications.
class VorellCore {
public:
    // Raised when the remote values are in (read by RemoteConfig::GetInstance()); always
    // before VorellUI::isSDKReady turns true.
    static inline engine::Event<> onRemoteConfigLoaded;
};

}  // namespace VorellSDK
