#pragma once
// Counts every heap allocation of the benchmark program, the malloc family included, so
// libraries' allocations count too, and reports the bytes the heap holds. Include it in
// exactly one source file of a benchmark executable: it replaces malloc, calloc, realloc and
// the aligned allocations with counting ones that hand over to the C library's.

#include <malloc.h>

#include <cstddef>
#include <cstdint>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace bench {

inline int64_t& MallocCount() {
    static int64_t count = 0;  // benchmarks run on one thread
    return count;
}

// Bytes handed out by the heap and not yet given back, large mapped blocks included.
inline int64_t HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

}  // namespace bench

extern "C" {

void* malloc(size_t size) {
    ++bench::MallocCount();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    ++bench::MallocCount();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    ++bench::MallocCount();
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) {
    ++bench::MallocCount();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    ++bench::MallocCount();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    ++bench::MallocCount();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : 12;  // ENOMEM
}

}  // extern "C"
