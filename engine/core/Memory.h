#pragma once

namespace engine {

// The process's heap as a whole.
class Memory {
public:
    // Gives heap memory that is no longer in use back to the system, where the allocator
    // allows it; nothing is allocated or freed on the caller's behalf.
    static void ReclaimUnused();
};

}  // namespace engine
