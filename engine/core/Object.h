#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identifies one engine object for its whole life. The generation changes when the slot is
// reused, so a stale id never resolves to a newer object.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Told of every object's destruction, so that it can drop what it holds for that object.
class ObjectWatcher {
public:
    virtual void OnObjectDestroyed(ObjectId id) = 0;

protected:
    ~ObjectWatcher() = default;
};

// Base of everything a Ref<T> can point at: scene objects, their transforms and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId id() const { return id_; }

    // Resolves an id to its object, or nullptr once the object is gone.
    [[nodiscard]] static Object* Resolve(ObjectId id);

    // Watchers hear of each destruction from then on, until they stop watching.
    static void Watch(ObjectWatcher& watcher);
    static void Unwatch(ObjectWatcher& watcher);

private:
    ObjectId id_;
};

}  // namespace engine
