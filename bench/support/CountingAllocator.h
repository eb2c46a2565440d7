#pragma once
// Counts every heap allocation of the benchmark program, so a benchmark can report
// allocations per frame (the goal in steady state is 0). Include it in exactly one source
// file of a benchmark executable: it replaces the global operator new and delete.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline int64_t& AllocationCount() {
    static int64_t count = 0;  // benchmarks run on one thread
    return count;
}

}  // namespace bench

// Out of line, so the compiler never pairs an inlined malloc with a free it cannot match.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++bench::AllocationCount();
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
