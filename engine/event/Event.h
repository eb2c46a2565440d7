#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// Keeps one listener subscribed; unsubscribes when reset or destroyed. A listener that keeps
// its subscription as a member stops listening when it dies.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, uint64_t id)
        : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = core_.lock(); core && id_ != 0) {
            core->Remove(id_);
        }
        core_.reset();
        id_ = 0;
    }
    [[nodiscard]] bool active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    uint64_t id_ = 0;
};

// A plain list of callbacks. Listeners added while the event is being raised are called
// from the next raise on; listeners removed while it is raised are not called any more.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Listener listener) {
        const uint64_t id = ++core_->nextId;
        core_->entries.push_back({id, std::move(listener)});
        return Subscription(core_, id);
    }

    void Raise(Args... args) const {
        // Keeps the list alive even if a listener destroys the event's owner.
        std::shared_ptr<Core> core = core_;
        ++core->raising;
        const size_t count = core->entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (core->entries[i].id != 0) {
                core->entries[i].listener(args...);
            }
        }
        if (--core->raising == 0 && core->hasHoles) {
            std::erase_if(core->entries, [](const Entry& e) { return e.id == 0; });
            core->hasHoles = false;
        }
    }

    [[nodiscard]] bool HasSubscribers() const {
        for (const Entry& e : core_->entries) {
            if (e.id != 0) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] size_t subscriberCount() const {
        size_t n = 0;
        for (const Entry& e : core_->entries) {
            n += e.id != 0 ? 1 : 0;
        }
        return n;
    }

    // Drops every listener; their subscriptions become inert.
    void Clear() {
        for (Entry& e : core_->entries) {
            e.id = 0;
        }
        core_->hasHoles = true;
        if (core_->raising == 0) {
            core_->entries.clear();
            core_->hasHoles = false;
        }
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };
    struct Core final : detail::EventCoreBase {
        // A deque keeps running listeners in place when a listener subscribes another.
        std::deque<Entry> entries;
        uint64_t nextId = 0;
        int raising = 0;
        bool hasHoles = false;

        void Remove(uint64_t id) override {
            for (size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].id == id) {
                    if (raising > 0) {
                        entries[i].id = 0;
                        hasHoles = true;
                    } else {
                        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                    }
                    return;
                }
            }
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace engine
