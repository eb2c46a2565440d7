/*
 * Counts allocations by wrapping the malloc family or, under a sanitizer, through its hook. Each
 * wrapper passes its return address to CountOne, which raises the total and, if the address lies
 * in a registered code range, the separate count too. CountApartCallersIn fills those ranges from
 * the program headers of the loaded libraries; allocations made before that are in the total only.
 * The counting runs inside malloc, so it must not allocate itself.
 */
#include "engine/diagnostics/HeapAllocations.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <link.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASHCROP_SANITIZER_OWNS_MALLOC 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CASHCROP_SANITIZER_OWNS_MALLOC 1
#endif

namespace {

#ifdef CASHCROP_SANITIZER_OWNS_MALLOC
// The sanitizer's hook runs inside its allocator, far from the caller.
constexpr bool kCallersKnown = false;
#else
constexpr bool kCallersKnown = true;
#endif

// Constant-initialised, so allocations made by other static initialisers are not lost. Relaxed
// order is enough because no other data is published through the counters.
std::atomic<int64_t> allocations{0};
std::atomic<int64_t> allocationsApart{0};

// Address ranges of the code whose allocations are counted apart; written before use, then
// only read.
struct CodeRange {
    uintptr_t begin;
    uintptr_t end;
};
// A fixed array, because a growing container would call malloc from within the counting. Segments
// beyond the limit are left out and count only in the total.
constexpr int kMostRanges = 32;
CodeRange apartRanges[kMostRanges];
std::atomic<int> apartRangeCount{0};

[[nodiscard]] bool IsApart(const void* caller) {
    const auto address = reinterpret_cast<uintptr_t>(caller);
    // Pairs with the release store in AddRangesOf: a thread that reads a count of 3 also sees the
    // first three ranges fully written.
    const int count = apartRangeCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (address >= apartRanges[i].begin && address < apartRanges[i].end) {
            return true;
        }
    }
    return false;
}

void CountOne(const void* caller = nullptr) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A null caller means the origin is unknown, so only the total rises.
    if (caller != nullptr && IsApart(caller)) {
        allocationsApart.fetch_add(1, std::memory_order_relaxed);
    }
}

// Adds the executable segments of every loaded library whose path contains the part.
int AddRangesOf(dl_phdr_info* library, size_t /*size*/, void* pathPart) {
    if (library->dlpi_name == nullptr ||
        std::strstr(library->dlpi_name, static_cast<const char*>(pathPart)) == nullptr) {
        // dl_iterate_phdr stops at the first non-zero result; 0 moves on to the next library.
        return 0;
    }
    for (int i = 0; i < library->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[i];
        const int count = apartRangeCount.load(std::memory_order_relaxed);
        // A return address can only lie in executable code, so data segments are passed over.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0 || count == kMostRanges) {
            continue;
        }
        // p_vaddr is relative to where the library was loaded: base 0x70000 with p_vaddr 0x1000
        // and p_memsz 0x500 gives 0x71000 up to, but not including, 0x71500.
        const uintptr_t begin = library->dlpi_addr + segment.p_vaddr;
        if (IsApart(reinterpret_cast<const void*>(begin))) {
            continue;  // named before
        }
        apartRanges[count] = {begin, begin + segment.p_memsz};
        // Stored only after the entry is filled, so a concurrent IsApart cannot read a
        // half-written range.
        apartRangeCount.store(count + 1, std::memory_order_release);
    }
    return 0;
}

}  // namespace

namespace engine {

int64_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

bool CountApartCallersIn(const char* pathPart) {
    if (!kCallersKnown) {
        return false;
    }
    dl_iterate_phdr(AddRangesOf, const_cast<char*>(pathPart));
    // The ranges add up over calls, so a part that matches nothing still gives true once an
    // earlier one has matched.
    return apartRangeCount.load(std::memory_order_relaxed) > 0;
}

int64_t HeapAllocationsApart() {
    return allocationsApart.load(std::memory_order_relaxed);
}

}  // namespace engine

#ifdef CASHCROP_SANITIZER_OWNS_MALLOC

#include <sanitizer/allocator_interface.h>

namespace {

void OnAllocate(const volatile void* /*block*/, std::size_t /*size*/) {
    CountOne();
}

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
    // Level 0 is the immediate caller and has to be read in the wrapper itself; inside CountOne it
    // would name the wrapper. A library that allocates through another library's helper is
    // therefore judged by the helper's address.
    CountOne(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    // Each call counts as one, even when it shrinks the block or leaves it in place.
    CountOne(__builtin_return_address(0));
    return __libc_realloc(block, size);
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    std::size_t bytes = 0;
    // A wrapped product would ask for far too little: 2^63 elements of 2 bytes come to 0 in 64
    // bits. On failure the old block stays valid, and the attempt has been counted.
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    // A power of two has a single bit set: 16 & 15 is 0, while 24 & 23 is 16. With 8-byte
    // pointers, 4 passes this test but fails the next one.
    const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!powerOfTwo || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    void* aligned = __libc_memalign(alignment, size);
    // Failure is reported by the return value, and the caller's pointer is left as it was.
    if (aligned == nullptr) {
        return ENOMEM;
    }
    *block = aligned;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    CountOne(__builtin_return_address(0));
    return __libc_pvalloc(size);
}

void free(void* block) noexcept {
    // Replaced together with the allocating calls, so blocks go back to the allocator they came
    // from.
    __libc_free(block);
}

}  // extern "C"

#endif
