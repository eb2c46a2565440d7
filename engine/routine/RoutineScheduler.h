#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Runs every routine of a world once per frame, after the components' OnUpdate.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns an empty handle if it ended there.
    RoutineHandle Start(Routine routine, Component* owner);
    // Starts a child for an awaiting parent; false when the child ended at once.
    bool StartNested(Routine::Handle child, Routine::Handle parent);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] size_t runningCount() const { return live_; }

    void Update(int64_t frame, double gameTime, double realTime);
    void Clear();

private:
    struct Entry {
        Routine::Handle handle;
        uint32_t generation = 1;
        bool alive = false;
        bool running = false;
        bool stopRequested = false;
    };

    RoutineHandle Add(Routine::Handle handle, Component* owner);
    void Resume(uint32_t index);
    void Destroy(uint32_t index);
    [[nodiscard]] bool Ready(const Routine::promise_type& promise, int64_t frame, double gameTime,
                             double realTime) const;

    std::vector<Entry> entries_{1};  // slot 0 stays unused so handles are never zero
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace engine
