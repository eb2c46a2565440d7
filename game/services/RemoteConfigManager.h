#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace Main::Scripts {

// Writes the remote tuning values into the settings they overwrite (journey lengths,
// power-up times, carrying capacity, player speed, money values, the slow-down behind ads)
// when the publisher's client announces them; a key without a valid remote value writes its
// default. On the boot scene's services object, so the values are in before the first level.
class RemoteConfigManager : public engine::Component {
public:
    // Raised after the values have been written.
    static inline engine::Event<> OnRemoteConfigLoaded;

    // Reads every key in order from the client's store and writes it to its target.
    static void ApplyRemoteValues();
    // Reads the client's remote file into its store, then writes the values: for a run that
    // starts in a level rather than the boot scene.
    static void LoadAndApply();

    // "10,20,30" gives [10, 20, 30]; none when a piece is not a number.
    [[nodiscard]] static std::optional<std::vector<float>> IdleStringPricesToFloatPrices(
        std::string_view priceStr);
    [[nodiscard]] static std::optional<std::vector<int>> IdleStringPricesToIntPrices(
        std::string_view priceStr);

protected:
    void OnCreate() override;

private:
    engine::Subscription remoteConfigLoaded_;
};

}  // namespace Main::Scripts
