/*
 * Runs a component's life cycle through flags that guard each hook. Create calls OnCreate once;
 * Activate and Deactivate pair up around enableCalled_, joining and leaving the world's hook
 * lists; Start, queued by Activate, calls OnStart once. Flags are set before the matching hook
 * runs, so a hook that calls back into these methods sees the new state.
 */
#include "engine/core/Component.h"

#include "engine/log/Log.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() {
    // -1 means on no list; 0 would be a valid place, and removal would then blank another
    // component's entry.
    hookSlots_.fill(-1);
}
Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        // Before creation only the flag changes, since OnEnable must not run ahead of OnCreate.
        if (owner_ && owner_->activeInHierarchy() && created_) {
            Activate();
        }
    } else {
        Deactivate();
    }
}

bool Component::CanRun() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::Create() {
    if (created_ || destroyed_) {
        return;
    }
    created_ = true;
    OnCreate();
}

void Component::Activate() {
    // An object on its way out stays off: a disable hook that switches a sibling back on
    // would otherwise register it again just before it is freed.
    if (enableCalled_ || !CanRun() || owner_->destroyPending()) {
        return;
    }
    enableCalled_ = true;
    World& world = owner_->world();
    world.hooks_.Add(*this);
    // A component switched off and on again before its start is still queued, so it must not be
    // queued twice.
    if (!started_ && !startQueued_) {
        world.QueueStart(*this);
    }
    // Runs after registration, so a component that disables itself in here is taken off the lists
    // properly by Deactivate.
    OnEnable();
}

void Component::Deactivate() {
    if (!enableCalled_) {
        return;
    }
    enableCalled_ = false;
    owner_->world().hooks_.Remove(*this);
    OnDisable();
}

// A default hook: this component's type does not override it.
void Component::LeftAsDefault(Hook hook) {
    owner_->world().hooks_.LeftAsDefault(*this, hook);
}

void Component::OnUpdate() {
    LeftAsDefault(Hook::Update);
}
void Component::OnPhysicsStep() {
    LeftAsDefault(Hook::PhysicsStep);
}
void Component::OnLateUpdate() {
    LeftAsDefault(Hook::LateUpdate);
}
void Component::OnQuit() {
    LeftAsDefault(Hook::Quit);
}
void Component::OnFocus(bool /*hasFocus*/) {
    LeftAsDefault(Hook::Focus);
}
void Component::OnPause(bool /*paused*/) {
    LeftAsDefault(Hook::Pause);
}

void Component::Start() {
    // Cleared even when the start is skipped because the component is off; otherwise the next
    // Activate would not queue it again and OnStart would never run.
    startQueued_ = false;
    if (started_ || !enableCalled_) {
        return;
    }
    started_ = true;
    OnStart();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Log::Warn("A routine of '{}' was not started: its object is inactive",
                  owner_ ? owner_->name() : std::string("?"));
        return {};
    }
    return owner_->world().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (owner_) {
        owner_->world().routines().Stop(handle);
    }
    // The caller's handle is emptied even without an owner.
    handle = {};
}

void Component::StopAllRoutines() {
    if (owner_) {
        owner_->world().routines().StopAllOwnedBy(this);
    }
}

}  // namespace engine
