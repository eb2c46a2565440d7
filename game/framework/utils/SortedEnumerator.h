#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/routine/Routine.h"

namespace Tavo::Corrin {

// Routines to play in priority order, lowest first. Each entry makes a fresh routine when
// called, so the list can be played more than once.
class SortedEnumerator {
public:
    using RoutineFactory = std::function<engine::Routine()>;

    // Stores the routine under `order`, or the next free priority above it: routines added
    // with equal priorities keep the order in which they were added.
    void AddListener(RoutineFactory routine, int order);
    // The routines in ascending priority order.
    [[nodiscard]] std::vector<RoutineFactory> GetInvocationList() const;
    // No routine was added since the list was created or last dropped.
    [[nodiscard]] bool IsNull() const { return !coroutineDelegatesWithPriority.has_value(); }
    void SetNull() { coroutineDelegatesWithPriority.reset(); }
    // The priorities in use, in ascending order.
    [[nodiscard]] std::vector<int> Priorities() const;

private:
    std::optional<std::map<int, RoutineFactory>> coroutineDelegatesWithPriority;
};

}  // namespace Tavo::Corrin
