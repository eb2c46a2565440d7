// The allocation counter of the tests and benchmarks sees every way a program takes heap
// memory: each call of the malloc family, every form of operator new, and allocations made
// inside libraries. Frees are not counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include <malloc.h>

#include "engine/diagnostics/HeapAllocations.h"

namespace {

// Stored through a volatile pointer so the compiler cannot drop an allocation it can see.
void* volatile kept = nullptr;

// The 64-byte alignment is above what plain operator new promises on the usual platforms, so new
// and new[] of this type go through the aligned overloads.
struct alignas(64) CacheLine {
    char bytes[64];
};

// The work must release what it takes, and allocations is the exact number of counted calls it
// makes, not the number of blocks left alive.
struct Case {
    const char* name;
    std::function<void()> allocateAndRelease;
    int64_t allocations;
};

// Takes the difference of a running counter, so earlier allocations do not matter. The function
// comes in by reference, which keeps a copy of it out of the measured span.
int64_t AllocationsOf(const std::function<void()>& work) {
    const int64_t before = engine::HeapAllocations();
    work();
    return engine::HeapAllocations() - before;
}

TEST(HeapAllocationsTest, CountsEveryCallThatTakesHeapMemory) {
    // The whole table, with its std::function objects, is built before the first measurement and
    // so adds nothing to any count.
    const Case cases[] = {
        {"malloc",
         [] {
             kept = std::malloc(24);
             std::free(kept);
         },
         1},
        {"calloc",
         [] {
             kept = std::calloc(3, 8);
             std::free(kept);
         },
         1},
        {"realloc growing a block",
         [] {
             kept = std::malloc(8);
             // Counted as a call of its own, whether or not the block moves: one for malloc and
             // one for realloc give 2.
             kept = std::realloc(kept, 4096);
             std::free(kept);
         },
         2},
        {"reallocarray",
         [] {
             kept = reallocarray(nullptr, 4, 8);
             std::free(kept);
         },
         1},
        {"aligned_alloc",
         [] {
             kept = std::aligned_alloc(64, 128);
             std::free(kept);
         },
         1},
        {"posix_memalign",
         [] {
             // The result goes through a plain local because the address of the volatile pointer
             // does not convert to void**.
             void* block = nullptr;
             ASSERT_EQ(posix_memalign(&block, 64, 100), 0);
             kept = block;
             std::free(kept);
         },
         1},
        {"memalign",
         [] {
             kept = memalign(64, 100);
             std::free(kept);
         },
         1},
        {"valloc",
         [] {
             kept = valloc(100);
             std::free(kept);
         },
         1},
        {"pvalloc",
         [] {
             kept = pvalloc(100);
             std::free(kept);
         },
         1},
        {"new",
         [] {
             kept = new int(1);
             delete static_cast<int*>(kept);
         },
         1},
        {"new[]",
         [] {
             kept = new int[9];
             delete[] static_cast<int*>(kept);
         },
         1},
        {"nothrow new",
         [] {
             kept = new (std::nothrow) int(1);
             delete static_cast<int*>(kept);
         },
         1},
        {"aligned new",
         [] {
             kept = new CacheLine;
             delete static_cast<CacheLine*>(kept);
         },
         1},
        {"aligned new[]",
         [] {
             kept = new CacheLine[3];
             delete[] static_cast<CacheLine*>(kept);
         },
         1},
        {"a long string",
         [] {
             // A hundred characters do not fit the string's internal buffer, so there is one
             // allocation for the string object and one for its text.
             kept = new std::string(100, 'x');
             delete static_cast<std::string*>(kept);
         },
         2},
        {"strdup inside the C library",
         [] {
             kept = strdup("notes");
             std::free(kept);
         },
         1},
        {"freeing only", [] { std::free(nullptr); }, 0},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the name tells which one failed.
    for (const Case& c : cases) {
        EXPECT_EQ(AllocationsOf(c.allocateAndRelease), c.allocations) << c.name;
    }
}

}  // namespace
