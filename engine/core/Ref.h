#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine object. It reads as empty once the object is destroyed, so a
// routine or tween that kept it can check before touching the object. T may be a type that
// is only declared where the Ref is declared (two components that refer to each other); it
// must be complete where the Ref is read or set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    // The id is read through Object: a component may have a field of its own named `id`.
    Ref(T* object)
        : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}  // NOLINT
    Ref(T& object) : id_(static_cast<const Object&>(object).id()) {}              // NOLINT
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    [[nodiscard]] T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> points at engine objects only");
        return static_cast<T*>(Object::Resolve(id_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectId id_;
};

}  // namespace engine
