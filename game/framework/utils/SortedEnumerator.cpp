/*
 * Keeps routine factories in a map keyed by priority, so walking the map already yields them
 * sorted. The map exists only after an add, which is what tells a null list from one in use.
 */
#include "game/framework/utils/SortedEnumerator.h"

namespace Tavo::Corrin {

void SortedEnumerator::AddListener(RoutineFactory routine, int order) {
    auto& routines = coroutineDelegatesWithPriority ? *coroutineDelegatesWithPriority
                                                    : coroutineDelegatesWithPriority.emplace();
    // Adding 5, 5 and 6 stores 5, 6 and 7, as emplace would drop a routine whose key is taken.
    while (routines.contains(order)) {
        ++order;
    }
    routines.emplace(order, std::move(routine));
}

std::vector<SortedEnumerator::RoutineFactory> SortedEnumerator::GetInvocationList() const {
    std::vector<RoutineFactory> list;
    if (coroutineDelegatesWithPriority) {
        for (const auto& [order, routine] : *coroutineDelegatesWithPriority) {
            list.push_back(routine);
        }
    }
    return list;
}

std::vector<int> SortedEnumerator::Priorities() const {
    std::vector<int> priorities;
    if (coroutineDelegatesWithPriority) {
        for (const auto& [order, routine] : *coroutineDelegatesWithPriority) {
            priorities.push_back(order);
        }
    }
    return priorities;
}

}  // namespace Tavo::Corrin
