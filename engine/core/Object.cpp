/*
 * Gives each engine object an id made of a table slot and that slot's generation, and turns ids
 * back into pointers. Construction reuses a freed slot or grows the table; destruction tells the
 * watchers, empties the slot, raises its generation and frees it, so ids handed out earlier stop
 * matching.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// One process-wide table: the engine runs on one thread.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // index 0 stays unused
    return slots;
}

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

std::vector<ObjectWatcher*>& Watchers() {
    static std::vector<ObjectWatcher*> watchers;
    return watchers;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (free.empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    } else {
        index = free.back();
        free.pop_back();
    }
    slots[index].object = this;
    id_ = {index, slots[index].generation};
}

Object::~Object() {
    // Watchers hear first, while the slot is still filled, but the derived parts are already gone:
    // the id serves only as a key here.
    for (ObjectWatcher* watcher : Watchers()) {
        watcher->OnObjectDestroyed(id_);
    }
    Slot& slot = Slots()[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    // The counter wrapped; 0 is skipped because a default ObjectId carries it.
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    FreeSlots().push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
    const auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Watch(ObjectWatcher& watcher) {
    Watchers().push_back(&watcher);
}

void Object::Unwatch(ObjectWatcher& watcher) {
    std::erase(Watchers(), &watcher);
}

}  // namespace engine
