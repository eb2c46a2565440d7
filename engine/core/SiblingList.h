#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Transform;

// The transforms under one parent, or the roots of one scene, in order. A transform leaves in
// constant time: its place becomes a hole, closed (in order) the next time the list is read
// or once holes make up half of it or fill its storage. A pool that moves hundreds of objects a
// frame between parents then never shifts a long list once per object.
class SiblingList {
public:
    // At the end.
    void Add(Transform& t);
    // At `index`, clamped to the list.
    void Insert(Transform& t, size_t index);
    // Nothing when t is not on this list.
    void Remove(Transform& t);
    // Room for `count` transforms without holes.
    void Reserve(size_t count) { items_.reserve(count); }
    // Forgets every transform without touching them: they may be freed already.
    void Clear();

    // The transforms in order, without holes.
    [[nodiscard]] const std::vector<Transform*>& items() const;
    [[nodiscard]] size_t size() const { return items_.size() - holes_; }
    // t's place in items().
    [[nodiscard]] size_t IndexOf(const Transform& t) const;

private:
    void Compact() const;

    // Read access closes the holes, so it changes the storage but not the list.
    mutable std::vector<Transform*> items_;
    mutable size_t holes_ = 0;
};

}  // namespace engine
