/*
 * Keeps each started routine in a numbered slot and resumes it when its wait is over. Start and
 * StartNested fill a slot and run the routine to its first suspension at once; Update then asks
 * Ready about each waiting slot and calls Resume. Destroy ends a routine: it frees the slot,
 * raises the generation so that old handles no longer match, and stops a nested child. Routine
 * code can call back into the scheduler and make entries_ grow, so no reference into it may be
 * used across a resume.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/log/Log.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Add(Routine::Handle handle, Component* owner) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
        // Room for every slot to come free, so that ending a routine never allocates.
        if (free_.capacity() < entries_.size()) {
            free_.reserve(entries_.capacity());
        }
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Entry& entry = entries_[index];
    entry.handle = handle;
    entry.alive = true;
    entry.running = false;
    entry.stopRequested = false;
    ++live_;
    auto& promise = handle.promise();
    promise.owner = owner;
    // The generation was set when the slot was made or last freed, so handles to its earlier
    // routine differ from this one.
    promise.self = {index, entry.generation};
    if (owner) {
        // The count lets StopAllOwnedBy skip its scan for a component without routines; Destroy
        // takes it down again.
        ++owner->routineCount_;
    }
    return promise.self;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.valid()) {
        return {};
    }
    // Release passes the frame to the scheduler; otherwise the Routine parameter would destroy it
    // on return.
    const RoutineHandle handle = Add(routine.Release(), owner);
    Resume(handle.index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::StartNested(Routine::Handle child, Routine::Handle parent) {
    auto& parentPromise = parent.promise();
    const RoutineHandle handle = Add(child, parentPromise.owner);
    // The parent waits on the child before the child runs, so a child that stops its own
    // owner's routines also finds the parent waiting.
    parentPromise.wait = WaitState{};
    parentPromise.wait.kind = WaitState::Kind::Routine;
    parentPromise.wait.nested = true;
    parentPromise.wait.routine = handle;
    parentPromise.waitFrame = Time::frameCount();
    // The parent's slot is still marked running here, so stopping the parent from inside the child
    // only sets its flag. Resume destroys the parent when it next suspends, and the child with it.
    Resume(handle.index);
    if (IsRunning(handle)) {
        return true;
    }
    // The child ended at once: the parent goes on without waiting a frame.
    parentPromise.wait = WaitState{};
    return false;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.index >= entries_.size()) {
        return false;
    }
    const Entry& entry = entries_[handle.index];
    // A routine asked to stop counts as ended, even while its code is still on the call stack.
    return entry.alive && entry.generation == handle.generation && !entry.stopRequested;
}

void RoutineScheduler::Resume(uint32_t index) {
    // Copied out of the slot, because entries_ may be reallocated while the routine runs.
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    handle.resume();
    // Entries may have moved: the routine can have started others.
    Entry& entry = entries_[index];
    entry.running = false;
    if (handle.done() || entry.stopRequested) {
        // An error ends here in the log and does not reach an awaiting parent, which goes on as if
        // the child had finished.
        if (auto error = handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("A routine of '{}' ended with an error: {}",
                           handle.promise().owner ? handle.promise().owner->name() : "?", e.what());
            }
        }
        Destroy(index);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Makes stopping an empty, outdated or already stopped handle do nothing, which Destroy relies
    // on when there is no child.
    if (!IsRunning(handle)) {
        return;
    }
    Entry& entry = entries_[handle.index];
    if (entry.running) {
        entry.stopRequested = true;  // it is destroyed when it next suspends
        return;
    }
    Destroy(handle.index);
}

// The wait lives in the promise, inside the frame, so whatever is needed from it is copied before
// the frame is destroyed. The slot is given up first as well, since destructors of the routine's
// locals may call the scheduler and find it consistent.
void RoutineScheduler::Destroy(uint32_t index) {
    Entry& entry = entries_[index];
    Routine::Handle handle = entry.handle;
    auto& promise = handle.promise();
    const WaitState& wait = promise.wait;
    const RoutineHandle child =
        wait.kind == WaitState::Kind::Routine && wait.nested ? wait.routine : RoutineHandle{};
    // A finished routine still holds its last wait, which was not abandoned, hence the test for
    // done().
    CustomWait* abandoned =
        wait.kind == WaitState::Kind::Custom && !handle.done() ? wait.custom : nullptr;
    if (promise.owner) {
        --promise.owner->routineCount_;
    }
    entry.alive = false;
    entry.handle = {};
    ++entry.generation;
    // Generation 0 marks an empty handle, so the count wraps from its largest value to 1.
    if (entry.generation == 0) {
        entry.generation = 1;
    }
    free_.push_back(index);
    --live_;
    handle.destroy();
    if (abandoned) {
        abandoned->OnAbandoned();
    }
    // Stopping the child runs Destroy on it in turn, so a whole chain of nested routines ends.
    Stop(child);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    if (owner->routineCount_ == 0) {
        return;
    }
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.alive && !entry.stopRequested && entry.handle.promise().owner == owner) {
            Stop({i, entry.generation});
        }
    }
}

bool RoutineScheduler::Ready(const Routine::promise_type& promise, int64_t frame, double gameTime,
                             double realTime) const {
    // A wait begun in frame 100 is first checked in frame 101.
    if (promise.waitFrame >= frame) {
        return false;
    }
    const WaitState& wait = promise.wait;
    switch (wait.kind) {
        case WaitState::Kind::NextFrame:
            return true;
        case WaitState::Kind::GameTime:
            return gameTime >= wait.until;
        case WaitState::Kind::RealTime:
            return realTime >= wait.until;
        case WaitState::Kind::Condition:
            return !wait.condition || wait.condition();
        case WaitState::Kind::Routine:
            return !IsRunning(wait.routine);
        case WaitState::Kind::Custom:
            return !wait.custom || !wait.custom->keepWaiting();
    }
    return true;
}

void RoutineScheduler::Update(int64_t frame, double gameTime, double realTime) {
    // Slots added during this pass are left for the next one. A routine started into a reused slot
    // may still be reached, but its waitFrame holds it back, so `frame` must be the same count as
    // Time::frameCount().
    const size_t count = entries_.size();
    for (uint32_t i = 1; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (!entry.alive || entry.running || entry.stopRequested) {
            continue;
        }
        // Slots go in rising order: if a child in slot 2 ends in frame 50, its parent in slot 1
        // notices in frame 51, but a parent in slot 3 goes on in frame 50.
        if (Ready(entry.handle.promise(), frame, gameTime, realTime)) {
            Resume(i);
        }
    }
}

void RoutineScheduler::Clear() {
    for (uint32_t i = 1; i < entries_.size(); ++i) {
        // Destroying a parent also ends its nested child, whose slot is then skipped here.
        if (entries_[i].alive) {
            Destroy(i);
        }
    }
}

}  // namespace engine
