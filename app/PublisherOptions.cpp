/*
 * Binds two command-line flags directly to static settings of the ad network and the remote
 * config, so a parsed value needs no options struct to carry it.
 */
#include "PublisherOptions.h"

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/services/publisher/AdNetworkSettings.h"
#include "game/services/publisher/RemoteConfig.h"

namespace cashcrop {

void AddPublisherOptions(CLI::App& command) {
    using PexlyGames::Advertisements::AdNetworkSettings;
    // The accepted words come from the ad network's own list, so --ads refuses anything else at
    // parsing.
    const std::vector<std::string> policies(std::begin(AdNetworkSettings::kPolicies),
                                            std::end(AdNetworkSettings::kPolicies));
    command
        .add_option("--ads", AdNetworkSettings::policy,
                    "What every ad does: finish, skip, fail, or none to fill no ads")
        ->check(CLI::IsMember(policies));
    command
        .add_option("--remote-config", VorellSDK::RemoteConfig::sourceFile,
                    "JSON file of remote values (default assets/remote_config.json)")
        ->check(CLI::ExistingFile);
}

}  // namespace cashcrop
