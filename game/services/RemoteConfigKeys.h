#pragma once

#include <span>

#include "game/services/publisher/RemoteConfig.h"

namespace Main::Scripts {

// Every remote key the game reads, in the order it applies them, with its default (which
// gives its type) and the range a remote value must lie in to be taken.
[[nodiscard]] std::span<const VorellSDK::RemoteKey> RemoteConfigKeys();

}  // namespace Main::Scripts
