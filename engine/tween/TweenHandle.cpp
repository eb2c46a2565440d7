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

Tween* TweenHandle::Get() const {
    TweenManager* manager = Manager();
    return manager ? manager->Resolve(*this) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return SetEase(ease, kDefaultOvershoot);
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot, float period) {
    if (Tween* t = Get()) {
        t->easeSource = EaseSource::Preset;
        t->ease = ease;
        t->overshoot = overshoot;
        t->period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const Curve& curve) {
    if (Tween* t = Get()) {
        t->easeSource = EaseSource::Curve;
        t->curve = curve;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> ease) {
    if (Tween* t = Get()) {
        t->easeSource = EaseSource::Function;
        t->easeFunction = std::move(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get()) {
        t->delay = std::max(0.0f, seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = Get()) {
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string_view id) {
    if (Tween* t = Get()) {
        t->id.assign(id);
        t->idHash = TweenManager::HashId(id);
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (Get()) {
        Manager()->pool_.SetTarget(index_, target ? target->id() : ObjectId{});
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* t = Get()) {
        t->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* t = Get()) {
        t->onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (Tween* t = Get()) {
        t->onKill = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (Tween* t = Get()) {
        t->unscaled = unscaledTime;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTimeScale(float scale) {
    if (Tween* t = Get()) {
        t->timeScale = std::max(0.0f, scale);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tween* t = Get()) {
        t->relative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (Tween* t = Get()) {
        t->from = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* t = Get()) {
        t->autoKill = autoKill;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenManager* manager = Manager(); manager && manager->Resolve(*this)) {
        manager->KillOne(index_, complete);
    }
}

void TweenHandle::Complete() {
    if (TweenManager* manager = Manager(); manager && manager->Resolve(*this)) {
        manager->CompleteOne(index_);
    }
}

void TweenHandle::Pause() {
    if (Tween* t = Get()) {
        t->playing = false;
    }
}

void TweenHandle::Play() {
    if (Tween* t = Get()) {
        t->playing = true;
    }
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t && t->playing && !t->complete;
}

bool TweenHandle::IsComplete() const {
    const Tween* t = Get();
    return t && t->complete;
}

float TweenHandle::Elapsed() const {
    const Tween* t = Get();
    return t ? float(std::max(0.0, t->position - double(t->delay))) : 0.0f;
}

float TweenHandle::Duration() const {
    const Tween* t = Get();
    return t ? t->duration : 0.0f;
}

detail::TweenAwaiter TweenHandle::WaitForCompletion() const {
    const TweenHandle self = *this;
    const auto ended = [self] { return !self.IsActive() || self.IsComplete(); };
    return {ended(), WaitUntil(ended)};
}

}  // namespace engine
