/*
 * Turns an index and a serial into access to a tween, looked up afresh on each call. Settings and
 * queries go through Find or Get, which have the current world's manager resolve the pair; when
 * that fails, settings change nothing and queries give a neutral answer. Some settings go to the
 * TweenState, while callbacks, id, curve and similar data go to the Tween record. Kill and
 * Complete hand over to the manager, because ending a tween can run callbacks and leaves its root
 * list to be compacted.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenManager* TweenHandle::Manager() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<TweenManager>() : nullptr;
}

// The record is reached by bare index, so it is read only after Resolve has accepted the serial.
// Testing state therefore covers both pointers.
TweenHandle::Parts TweenHandle::Find() const {
    TweenManager* manager = Manager();
    TweenState* state = manager ? manager->Resolve(*this) : nullptr;
    return {state, state ? &manager->pool_[index_] : nullptr};
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return SetEase(ease, kDefaultOvershoot);
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot, float period) {
    if (const Parts t = Find(); t.state) {
        UsePresetEase(*t.state, *t.record, ease, overshoot, period);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const Curve& curve) {
    if (const Parts t = Find(); t.state) {
        // This flag sends PlayFromRecord to the record's Eased instead of the preset EaseValue;
        // without it the curve would be stored but not used.
        t.state->easeInRecord = true;
        t.record->easeSource = EaseSource::Curve;
        t.record->curve = curve;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> ease) {
    if (const Parts t = Find(); t.state) {
        t.state->easeInRecord = true;
        t.record->easeSource = EaseSource::Function;
        t.record->easeFunction = std::move(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenState* t = Get()) {
        t->delay = std::max(0.0f, seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenState* t = Get()) {
        // Any negative count becomes -1 (endless) and 0 becomes one round: -3 gives -1, 0 gives 1,
        // 4 stays 4.
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string_view id) {
    if (const Parts t = Find(); t.state) {
        t.record->id.assign(id);
        // Text and hash must change together, since a search by id requires both to match.
        t.record->idHash = TweenManager::HashId(id);
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (Get()) {
        // Set through the pool, not in the record, because control by target and object
        // destruction find tweens through the pool's bindings. A null target binds the default
        // ObjectId.
        Manager()->pool_.SetTarget(index_, target ? target->id() : ObjectId{});
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (const Parts t = Find(); t.state) {
        t.record->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (const Parts t = Find(); t.state) {
        // Finish tests this flag alone and then calls onUpdate unchecked, so the flag must mirror
        // whether the callback is set. An empty function turns it off.
        t.state->hasOnUpdate = bool(callback);
        t.record->onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (const Parts t = Find(); t.state) {
        t.record->onKill = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (TweenState* t = Get()) {
        t->unscaled = unscaledTime;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTimeScale(float scale) {
    if (TweenState* t = Get()) {
        t->timeScale = std::max(0.0f, scale);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (const Parts t = Find(); t.state) {
        t.record->relative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (const Parts t = Find(); t.state) {
        t.record->from = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (const Parts t = Find(); t.state) {
        t.record->autoKill = autoKill;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenManager* manager = Manager(); manager && manager->Resolve(*this)) {
        // KillOne takes a bare index and checks no serial of the handle, so the handle has to be
        // resolved first.
        manager->KillOne(index_, complete);
    }
}

void TweenHandle::Complete() {
    if (TweenManager* manager = Manager(); manager && manager->Resolve(*this)) {
        manager->CompleteOne(index_);
    }
}

void TweenHandle::Pause() {
    if (TweenState* t = Get()) {
        t->playing = false;
    }
}

void TweenHandle::Play() {
    if (TweenState* t = Get()) {
        t->playing = true;
    }
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenState* t = Get();
    return t && t->playing && !t->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenState* t = Get();
    return t && t->complete;
}

float TweenHandle::Elapsed() const {
    const TweenState* t = Get();
    // The position counts the delay too: with a delay of 0.5, position 0.3 gives 0 and position
    // 2.0 gives 1.5.
    return t ? float(std::max(0.0, t->position - double(t->delay))) : 0.0f;
}

float TweenHandle::Duration() const {
    const TweenState* t = Get();
    return t ? t->duration : 0.0f;
}

detail::TweenAwaiter TweenHandle::WaitForCompletion() const {
    // The predicate holds its own copy of the handle, so a waiting routine does not depend on this
    // object staying alive.
    const TweenHandle self = *this;
    // Completion is tested as well as activity, because a tween with auto-kill off stays active
    // after it completes.
    const auto ended = [self] { return !self.IsActive() || self.IsComplete(); };
    return {ended(), WaitUntil(ended)};
}

}  // namespace engine
