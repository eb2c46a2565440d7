#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Tavo::Corrin {

// The first-in, first-out queue of a pool: copies are taken from the front and given back at
// the back many times a second. It keeps its items in one ring of storage that only grows, so
// a pool that cycles the same copies allocates nothing (a deque frees and allocates a block
// every few dozen items as it moves).
template <class T>
class PoolQueue {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator(const PoolQueue* queue, size_t offset) : queue_(queue), offset_(offset) {}
        reference operator*() const { return queue_->At(offset_); }
        pointer operator->() const { return &queue_->At(offset_); }
        const_iterator& operator++() {
            ++offset_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++offset_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.offset_ == b.offset_;
        }

    private:
        const PoolQueue* queue_;
        size_t offset_;
    };

    [[nodiscard]] bool empty() const { return count_ == 0; }
    [[nodiscard]] size_t size() const { return count_; }
    [[nodiscard]] T& front() { return ring_[head_]; }
    [[nodiscard]] const T& front() const { return ring_[head_]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (count_ == ring_.size()) {
            Grow();
        }
        T& slot = ring_[(head_ + count_) % ring_.size()];
        slot = T(std::forward<Args>(args)...);
        ++count_;
        return slot;
    }
    void push_back(T item) { emplace_back(std::move(item)); }
    void pop_front() {
        ring_[head_] = T();
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }

    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, count_}; }

private:
    [[nodiscard]] const T& At(size_t offset) const {
        return ring_[(head_ + offset) % ring_.size()];
    }

    // Lays the items out from the start of a ring twice as large.
    void Grow() {
        std::vector<T> larger(ring_.empty() ? 16 : ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i) {
            larger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        }
        ring_ = std::move(larger);
        head_ = 0;
    }

    std::vector<T> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace Tavo::Corrin
