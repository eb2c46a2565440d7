#pragma once

#include <functional>
#include <string_view>

namespace engine {
class SdlPlatform;
}

namespace cashcrop {

// Shows why the game cannot start or go on in the window, until the player closes it or
// presses a key or the pointer, or `timeUp` says the run's time is over.
void ShowErrorInWindow(engine::SdlPlatform& platform, std::string_view message,
                       const std::function<bool()>& timeUp);

}  // namespace cashcrop
