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

#include <malloc.h>

#include <cstdint>
#include <initializer_list>

namespace engine {

// Heap allocations since the program started.
[[nodiscard]] int64_t HeapAllocations();

// Bytes handed out by the heap and not yet given back, large mapped blocks included.
[[nodiscard]] inline int64_t HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

// From now on, allocations whose caller is code of a loaded shared library whose path contains
// `pathPart` are also counted apart: a software GL driver allocates on every draw call, which
// no caller can prevent, and a test of our own frames sets those aside. False where callers
// cannot be told apart (sanitizer builds, whose hook runs inside the sanitizer) or no library
// has been named that is loaded.
bool CountApartCallersIn(const char* pathPart);
// The part of HeapAllocations() made by those libraries.
[[nodiscard]] int64_t HeapAllocationsApart();

// Counts apart what Mesa's GL drivers allocate, and the replies of the X11 round trips they
// make to show a frame. False where they cannot be told apart.
inline bool CountGlDriverAllocationsApart() {
    bool any = false;
    for (const char* driver : {"/dri/", "libGLX_mesa", "libEGL_mesa", "libX11", "libxcb"}) {
        any = CountApartCallersIn(driver) || any;
    }
    return any;
}

}  // namespace engine
