#include "game/services/publisher/PublisherServices.h"

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "game/services/publisher/AnalyticsSink.h"
#include "game/services/publisher/PXAdvertisementManager.h"

namespace Publisher {
namespace {

// Writes the analytics buffer once its oldest line is due; costs a clock read otherwise.
class AnalyticsFlushSystem final : public engine::WorldSystem {
public:
    void OnEndOfFrame(engine::World& /*world*/) override {
        if (AnalyticsSink* sink = AnalyticsSink::Shared()) {
            sink->FlushIfDue();
        }
    }
};

// The simulated ad network's clock: real time, so an ad lasts as long when the game is
// slowed behind it.
class AdNetworkSystem final : public engine::WorldSystem {
public:
    void OnUpdate(engine::World& world) override {
        PexlyGames::Advertisements::PXAdvertisementManager::Instance().Update(
            world.clock().unscaledDeltaTime);
    }
};

}  // namespace

void StartServices(engine::World& world, const std::filesystem::path& dataDir) {
    AnalyticsSink::SetShared(AnalyticsSink::Open(dataDir));
    world.System<AnalyticsFlushSystem>();
    StartAdNetwork(world);
}

void StartAdNetwork(engine::World& world) {
    using PexlyGames::Advertisements::AdNetworkSettings;
    PexlyGames::Advertisements::PXAdvertisementManager::Instance().Reset(AdNetworkSettings::Load());
    world.System<AdNetworkSystem>();
}

void StopServices() {
    AnalyticsSink::SetShared(nullptr);
}

}  // namespace Publisher
