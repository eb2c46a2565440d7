/*
 * Supplies SQLite with an allocator that rounds requests up to power-of-two classes and keeps
 * freed blocks in one linked list per class. Each block carries a header in front of its payload,
 * from which Release and Resize learn the class, since SQLite hands back only the payload pointer.
 * Allocate tries the list first and the heap when it is empty; one mutex guards the lists.
 */
#include "engine/prefs/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Blocks of 64 bytes to 64 KiB, in powers of two; larger ones (a page cache's first batch of
// pages) come from the heap and go back to it.
constexpr int kSmallestClassShift = 6;
constexpr int kClassCount = 11;
constexpr uint32_t kLarge = kClassCount;
// Keeps the payload 16-byte aligned; SQLite asks for 8.
constexpr size_t kHeaderBytes = 16;

struct Header {
    uint32_t sizeClass;
    uint32_t unused;
    uint64_t bytes;  // the payload's usable size
};
static_assert(sizeof(Header) <= kHeaderBytes);

// Lies over the payload of a freed block, not its header, so the size class and byte count still
// hold when the block is reused.
struct FreeBlock {
    FreeBlock* next;
};

std::mutex poolMutex;
std::array<FreeBlock*, kClassCount> freeBlocks{};

// Rounds up to a power of two and counts from 64: 100 bytes become 128, class 1; 65537 become
// 131072, which lands on kLarge.
[[nodiscard]] uint32_t ClassOf(size_t bytes) {
    const size_t rounded = std::bit_ceil(std::max<size_t>(bytes, size_t{1} << kSmallestClassShift));
    const auto shift = static_cast<uint32_t>(std::countr_zero(rounded));
    return std::min<uint32_t>(shift - kSmallestClassShift, kLarge);
}

[[nodiscard]] size_t BytesOfClass(uint32_t sizeClass) {
    return size_t{1} << (sizeClass + kSmallestClassShift);
}

[[nodiscard]] Header* HeaderOf(void* payload) {
    return reinterpret_cast<Header*>(static_cast<std::byte*>(payload) - kHeaderBytes);
}

[[nodiscard]] void* PayloadOf(void* block) {
    return static_cast<std::byte*>(block) + kHeaderBytes;
}

void* TakeFromHeap(uint32_t sizeClass, size_t bytes) {
    void* block = std::malloc(kHeaderBytes + bytes);
    if (block == nullptr) {
        return nullptr;
    }
    *static_cast<Header*>(block) = {sizeClass, 0, bytes};
    return PayloadOf(block);
}

void* Allocate(int requested) {
    const auto bytes = static_cast<size_t>(std::max(requested, 1));
    const uint32_t sizeClass = ClassOf(bytes);
    if (sizeClass == kLarge) {
        return TakeFromHeap(kLarge, bytes);
    }
    {
        const std::lock_guard lock(poolMutex);
        if (FreeBlock* reused = freeBlocks[sizeClass]) {
            freeBlocks[sizeClass] = reused->next;
            return reused;
        }
    }
    // Allocates the full class size, whatever was asked for, so that any later request of the
    // class fits the block.
    return TakeFromHeap(sizeClass, BytesOfClass(sizeClass));
}

void Release(void* payload) {
    if (payload == nullptr) {
        return;
    }
    const uint32_t sizeClass = HeaderOf(payload)->sizeClass;
    if (sizeClass == kLarge) {
        std::free(HeaderOf(payload));
        return;
    }
    const std::lock_guard lock(poolMutex);
    auto* freed = static_cast<FreeBlock*>(payload);
    freed->next = freeBlocks[sizeClass];
    freeBlocks[sizeClass] = freed;
}

int UsableSize(void* payload) {
    return payload != nullptr ? static_cast<int>(HeaderOf(payload)->bytes) : 0;
}

// Keeps the block only while the class stays the same, so shrinking 1000 bytes to 100 moves them
// to a 128-byte block. A null payload has 0 usable bytes, which ends the test before its header is
// read. If Allocate fails, the old block stays valid.
void* Resize(void* payload, int requested) {
    const auto bytes = static_cast<size_t>(std::max(requested, 1));
    const auto usable = static_cast<size_t>(UsableSize(payload));
    if (bytes <= usable && ClassOf(bytes) == HeaderOf(payload)->sizeClass) {
        return payload;
    }
    void* moved = Allocate(requested);
    if (moved != nullptr) {
        std::memcpy(moved, payload, std::min(bytes, usable));
        Release(payload);
    }
    return moved;
}

int Roundup(int requested) {
    const auto bytes = static_cast<size_t>(std::max(requested, 1));
    const uint32_t sizeClass = ClassOf(bytes);
    return sizeClass == kLarge ? requested : static_cast<int>(BytesOfClass(sizeClass));
}

int Start(void* /*unused*/) {
    return SQLITE_OK;
}

void Stop(void* /*unused*/) {}

}  // namespace

bool UseRecyclingSqliteMemory() {
    // Filled by position: Release and Stop share a signature, as do UsableSize and Start, so
    // swapping either pair would still compile.
    static const sqlite3_mem_methods methods{Allocate, Release, Resize, UsableSize,
                                             Roundup,  Start,   Stop,   nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

}  // namespace engine
