#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

// Names a started routine; empty when nothing was started. Stays safe to use after the
// routine ended.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// A wait object the routine asks every frame whether to keep waiting.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    [[nodiscard]] virtual bool keepWaiting() = 0;
    // The routine waiting on this was stopped or destroyed before the wait ended; a pooled
    // wait goes back to its pool here.
    virtual void OnAbandoned() {}
    auto operator co_await();
};

// What a suspended routine waits for. The scheduler checks it once per frame, and never in
// the frame in which the wait began.
struct WaitState {
    enum class Kind : uint8_t { NextFrame, GameTime, RealTime, Condition, Routine, Custom };
    Kind kind = Kind::NextFrame;
    bool nested = false;  // a Routine wait on a child that stops with its parent
    double until = 0.0;
    std::function<bool()> condition;
    RoutineHandle routine;
    CustomWait* custom = nullptr;
};

// The return type of every multi-frame routine: `Routine Fly() { co_await NextFrame(); }`.
// It does nothing until a component starts it, or another routine awaits it (the awaited
// routine then runs as a step of the caller and stops with it).
class Routine {
public:
    struct promise_type {
        WaitState wait;
        int64_t waitFrame = 0;
        Component* owner = nullptr;
        RoutineHandle self;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    Handle handle_;
};

namespace detail {

// Shared by the awaiters below: records the wait on the suspending routine.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

}  // namespace detail

// Resumes in the next frame.
[[nodiscard]] detail::WaitAwaiter NextFrame();
// Resumes once `seconds` of game time passed (stands still while the time scale is 0).
[[nodiscard]] detail::WaitAwaiter WaitSeconds(float seconds);
// Resumes once `seconds` of real time passed, whatever the time scale.
[[nodiscard]] detail::WaitAwaiter WaitRealSeconds(float seconds);
// Resumes in the first later frame in which the condition holds.
[[nodiscard]] detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
[[nodiscard]] detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
// Resumes once another, separately started routine has ended (at once if it has).
[[nodiscard]] detail::WaitAwaiter WaitFor(RoutineHandle routine);

inline auto CustomWait::operator co_await() {
    WaitState state;
    state.kind = WaitState::Kind::Custom;
    state.custom = this;
    return detail::WaitAwaiter{std::move(state)};
}

}  // namespace engine
