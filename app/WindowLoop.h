#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class SdlPlatform;
}

namespace cashcrop {

class Session;

struct WindowLoopOptions {
    int64_t frames = 0;       // above 0: quit after this many frames of the fixed step
    size_t levelsToPlay = 0;  // above 0: quit once this many levels are complete
};

// The window's frame loop: the real time that passed is stepped in whole frames of the same
// fixed 1/60 s as `sim` (at most a few per loop, so a stall does not spiral), and the picture
// is shown once per loop, as often as the display allows. The same input therefore plays the
// same game in the window as headless. Returns the frames stepped.
int64_t RunWindowLoop(Session& session, engine::SdlPlatform& platform,
                      const WindowLoopOptions& options);

}  // namespace cashcrop
