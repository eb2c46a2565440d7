#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// No window: every frame stands for the same real time, so the same seed and input give the
// same run frame for frame. Application events (focus, pause, quit) can be scheduled.
class HeadlessPlatform final : public Platform {
public:
    enum class EventKind { FocusLost, FocusGained, Paused, Resumed, Quit };
    struct ScheduledEvent {
        int64_t frame;  // delivered at the start of this frame (1 = the first)
        EventKind kind;
    };

    explicit HeadlessPlatform(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}

    void Schedule(ScheduledEvent event) { events_.push_back(event); }

    void BeginFrame(World& world) override;
    [[nodiscard]] float FrameDeltaSeconds() override { return frameSeconds_; }
    [[nodiscard]] bool hasWindow() const override { return false; }
    [[nodiscard]] bool quitRequested() const override { return quit_; }

private:
    float frameSeconds_;
    std::vector<ScheduledEvent> events_;
    int64_t frame_ = 0;
    bool quit_ = false;
};

}  // namespace engine
