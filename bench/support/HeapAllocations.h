#pragma once
// Counts every heap allocation of the program that links the `cashcrop_heap_counter` library:
// each call of the malloc family (malloc, calloc, realloc, reallocarray, aligned_alloc,
// posix_memalign, memalign, valloc, pvalloc) and so every form of operator new, which
// allocates through them, whoever makes it: our code, the standard library, SQLite, SDL or
// the GL driver, on any thread. Releasing memory is not counted.
//
// Plain builds define the malloc family in the program itself, forwarding to the C library's
// allocator; sanitizer builds, whose runtime owns malloc, count through its allocation hook.
// Either way the count is real, so a test that expects no allocations means it in both.

#include <cstdint>

namespace bench {

// Heap allocations since the program started.
[[nodiscard]] int64_t HeapAllocations();

}  // namespace bench
