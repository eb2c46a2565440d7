#pragma once

#include <functional>
#include <string>

#include "engine/event/Event.h"
#include "game/services/RwManager.h"

namespace Main::Scripts::UpgradeButton {

// One rewarded video offer under its own reward name: asked for at most once until its result
// arrives, and granting only on a finished video of that name.
class RewardedRequest {
public:
    explicit RewardedRequest(const char* rewardName) : rewardName_(rewardName) {}

    // A video has been asked for and its result has not arrived yet.
    bool isRwCalled = false;

    [[nodiscard]] const char* rewardName() const { return rewardName_; }
    // Hears every result of the ad manager (when there is one) until Stop.
    void Listen(std::function<void(RwManager::RwCallback, const std::string&)> onResult);
    void Stop() { adResult_.Reset(); }
    // Asks for a video unless one is awaited.
    void Request();
    // Takes a result: true when it is a finished video of this offer.
    [[nodiscard]] bool Grants(RwManager::RwCallback result, const std::string& rewardName);

private:
    const char* rewardName_;
    engine::Subscription adResult_;
};

}  // namespace Main::Scripts::UpgradeButton
