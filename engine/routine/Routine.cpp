/*
 * Supplies the frame memory of routines, the ownership of their handles and the awaiters they
 * suspend on. A Routine destroys its coroutine unless the handle was released or moved away. The
 * wait functions only fill in a WaitState; on suspension WaitAwaiter stores it in the promise,
 * where the scheduler reads it to decide when to resume. Awaiting another Routine hands the child
 * to the current World's scheduler instead.
 */
#include "engine/routine/Routine.h"

#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Coroutine frames come from free lists of fixed size classes, so routines that start and
// end every frame allocate nothing once warmed up.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FramePool {
    std::array<std::vector<void*>, kClasses> lists;
    // Frames made of each class: its list has room for all of them, so giving one back never
    // allocates.
    std::array<std::size_t, kClasses> made{};
    // The lists hold idle frames only; a frame in use belongs to its coroutine.
    ~FramePool() {
        for (auto& list : lists) {
            for (void* frame : list) {
                ::operator delete(frame);
            }
        }
    }
};

FramePool& Frames() {
    static FramePool pool;
    return pool;
}

// Rounds up to whole granules: 65 to 128 bytes give class 2, a block of 128 bytes. Allocation and
// release must both use it, or a frame would land in the wrong list.
std::size_t SizeClass(std::size_t size) {
    return (size + kGranule - 1) / kGranule;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = SizeClass(size);
    // The last class with a list is 31, so the largest pooled frame is 31 * 64 = 1984 bytes.
    if (cls >= kClasses) {
        return ::operator new(size);
    }
    FramePool& pool = Frames();
    auto& list = pool.lists[cls];
    if (list.empty()) {
        // The first frame of a class reserves room for 2, and a third, if that room was exact, for
        // 6.
        if (++pool.made[cls] > list.capacity()) {
            list.reserve(2 * pool.made[cls]);
        }
        // The block has the full size of its class, so any later frame of that class fits in it.
        return ::operator new(cls* kGranule);
    }
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t cls = SizeClass(size);
    if (cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    Frames().lists[cls].push_back(frame);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Moving a routine onto itself must not destroy the frame it is to keep.
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    // The result tells the language whether the parent stays suspended: false, when the child
    // ended at once, lets it run on in the same frame.
    return World::Current().routines().StartNested(child, parent);
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    routine.promise().wait = std::move(state);
    // Ready compares this stamp with the current frame to hold the routine back until a later one.
    routine.promise().waitFrame = Time::frameCount();
}

}  // namespace detail

detail::WaitAwaiter NextFrame() {
    return {};
}

detail::WaitAwaiter WaitSeconds(float seconds) {
    WaitState state;
    state.kind = WaitState::Kind::GameTime;
    // The wait is kept as a point in time, so at time 10 a wait of 1.5 seconds ends in the first
    // check at 11.5 or later.
    state.until = Time::clock().time + seconds;
    return {std::move(state)};
}

detail::WaitAwaiter WaitRealSeconds(float seconds) {
    WaitState state;
    state.kind = WaitState::Kind::RealTime;
    state.until = Time::clock().unscaledTime + seconds;
    return {std::move(state)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitState state;
    state.kind = WaitState::Kind::Condition;
    state.condition = std::move(condition);
    return {std::move(state)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

detail::WaitAwaiter WaitFor(RoutineHandle routine) {
    WaitState state;
    state.kind = WaitState::Kind::Routine;
    // An empty or ended handle counts as not running, so such a wait is over at the first check in
    // a later frame.
    state.routine = routine;
    return {std::move(state)};
}

}  // namespace engine
