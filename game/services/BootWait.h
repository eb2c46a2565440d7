#pragma once

namespace Tavo::Corrin::Analytics {

// The counters of the boot's wait before the first level loads: first for the publisher's
// analytics client (at most sdkTimeout seconds), then for the ad manager (at most
// adManagerTimeout seconds, a wait the minimum timer does not count), then until
// minimumWait seconds have passed in all, then one more frame. Fed one frame at a time so
// that the component that owns it and the tests step it the same way.
class BootWait {
public:
    float minimumWait = 2.0f;
    float sdkTimeout = 999.0f;
    float adManagerTimeout = 3.0f;

    // One frame of `frameSeconds` (scaled time) with the services' readiness in it; true on
    // the one frame the boot goes on.
    bool Advance(float frameSeconds, bool sdkReady, bool adManagerReady);

private:
    enum class Stage { Sdk, AdManager, Minimum, LastFrame, Done };
    Stage stage_ = Stage::Sdk;
};

}  // namespace Tavo::Corrin::Analytics
