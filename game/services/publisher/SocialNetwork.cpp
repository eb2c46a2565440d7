/*
 * Completes initialisation inside the call itself, and logs the app's activation to the shared
 * analytics sink if there is one.
 */
#include "game/services/publisher/SocialNetwork.h"

#include "game/services/publisher/AnalyticsSink.h"

namespace Publisher {

void SocialNetwork::Init(const std::function<void(bool succeeded)>& done) {
    // Set before the callback, so `done` already sees IsInitialized() as true. `done` must hold a
    // function, since calling an empty std::function throws.
    initialized = true;
    done(true);
}

void SocialNetwork::ActivateApp() {
    if (AnalyticsSink* sink = AnalyticsSink::Shared()) {
        sink->Append(kService, "activate_app", std::nullopt, {});
    }
}

}  // namespace Publisher
