/*
 * Keeps one running total of allocator calls, so the cost of a stretch of code is the difference
 * between two readings. The preprocessor picks what feeds it: a hook under AddressSanitizer,
 * otherwise malloc-family definitions that count and then forward to the C library.
 */
#include "bench/support/HeapAllocations.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>

namespace {

// Constant-initialised, so allocations made by static constructors before main are counted too.
std::atomic<int64_t> allocations{0};

// Runs inside malloc, so it must not allocate itself. Relaxed order is enough because no other
// data is published through the counter.
void CountOne() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace bench {

int64_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASHCROP_SANITIZER_OWNS_MALLOC 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CASHCROP_SANITIZER_OWNS_MALLOC 1
#endif

#ifdef CASHCROP_SANITIZER_OWNS_MALLOC

#include <sanitizer/allocator_interface.h>

namespace {

void OnAllocate(const volatile void* /*block*/, std::size_t /*size*/) {
    CountOne();
}

// The hooks are installed as a pair; releases leave the total alone.
void OnRelease(const volatile void* /*block*/) {}

// Installed before main; the sanitizer calls it for every allocation of its allocator.
[[maybe_unused]] const int hooks = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnRelease);

}  // namespace

#else

// The C library's own allocator, which it exports under these names for replacements like this.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    CountOne();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    CountOne();
    return __libc_calloc(count, size);
}

// Counts one per call, even when the block is resized in place or the request fails.
void* realloc(void* block, std::size_t size) noexcept {
    CountOne();
    return __libc_realloc(block, size);
}

// The product is checked before use: with 64-bit sizes, 2^61 elements of 16 bytes would wrap to 0.
// On overflow the old block stays valid and unchanged.
void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
    CountOne();
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    CountOne();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    CountOne();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    CountOne();
    // A power of two shares no bits with its predecessor: 24 & 23 is 16, so 24 is refused. With
    // 8-byte pointers, 4 passes this test but fails the multiple-of-pointer-size one.
    const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!powerOfTwo || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    void* aligned = __libc_memalign(alignment, size);
    if (aligned == nullptr) {
        // Failure is told by the return value, and *block is written only on success.
        return ENOMEM;
    }
    *block = aligned;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    CountOne();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    CountOne();
    return __libc_pvalloc(size);
}

// Must stay paired with the __libc_ allocators above, since the blocks they return end up here.
void free(void* block) noexcept {
    __libc_free(block);
}

}  // extern "C"

#endif
