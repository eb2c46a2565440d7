#pragma once

namespace engine {

// Gives SQLite an allocator that keeps every block it frees for the next request of the same
// size class, so once the store has done each kind of write, saving a frame takes no memory
// from the heap. (Debian's SQLite is built without the lookaside allocator that would give a
// connection such reusable memory of its own.) Must run before SQLite starts: after that,
// SQLite keeps the C library's allocator and this returns false.
bool UseRecyclingSqliteMemory();

}  // namespace engine
