#pragma once

namespace CLI {
class App;
}

namespace cashcrop {

// `--ads finish|skip|fail|none` (what the simulated ad network does; default: its settings
// asset, which finishes every video) and `--remote-config FILE` (the remote values to start
// with instead of the packaged assets/remote_config.json).
void AddPublisherOptions(CLI::App& command);

}  // namespace cashcrop
