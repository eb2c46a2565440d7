/*
 * Keeps the tweens of a world in creation order, advances them each frame and controls them by id
 * or target. Create puts a tween in the pool and in roots_; OnAnimate seeks each playing root and
 * kills those that completed with auto-kill on. An entry is an index plus a serial, so one whose
 * tween was killed is recognised and skipped. Entries are not erased on a kill or nesting, because
 * a callback may do either while roots_ is being walked; rootsStale_ leaves that to the end of
 * OnAnimate.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace engine {

// 0 is reserved for an empty id, so text that happens to hash to 0 gets 1 instead. A clash with
// another id is settled by HasId, which compares the text too.
size_t TweenManager::HashId(std::string_view id) {
    if (id.empty()) {
        return 0;
    }
    const size_t hash = std::hash<std::string_view>{}(id);
    return hash == 0 ? 1 : hash;
}

TweenHandle TweenManager::Create(float duration) {
    const uint32_t index = pool_.Acquire();
    TweenState& state = pool_.state(index);
    state.duration = std::max(0.0f, duration);
    UsePresetEase(state, pool_[index], defaultEase, kDefaultOvershoot, 0.0f);
    // The serial is stored beside the index so that a later user of the same slot is not taken for
    // this tween.
    roots_.push_back({index, state.serial});
    return TweenHandle(index, state.serial);
}

void TweenManager::Nest(TweenState& tween) {
    tween.nested = true;
    // The entry stays in roots_ until the next compaction; until then the loops skip it by its
    // nested flag.
    rootsStale_ = true;
}

void TweenManager::OnObjectDestroyed(ObjectId id) {
    pool_.CollectBound(Binding::Target, id, deathScratch_);
    pool_.CollectBound(Binding::Subject, id, deathScratch_);
    if (deathScratch_.empty()) {
        return;
    }
    for (uint32_t index : deathScratch_) {
        // Silent mode runs no onKill, here or in the steps of a killed sequence.
        player_.Kill(index, TweenPlayer::KillMode::Silent);  // a second kill does nothing
    }
    deathScratch_.clear();
    rootsStale_ = true;
}

void TweenManager::KillOne(uint32_t index, bool complete) {
    if (complete) {
        // This may already kill an auto-kill tween. The Kill below then finds serial 0 and
        // returns, so onKill runs once.
        CompleteOne(index);
    }
    player_.Kill(index, TweenPlayer::KillMode::WithCallbacks);
    rootsStale_ = true;
}

void TweenManager::CompleteOne(uint32_t index) {
    // Taken before completing, because OnComplete may kill the tween; the serial then shows
    // whether the slot still holds the same one.
    const uint32_t serial = pool_.state(index).serial;
    player_.Complete(index);
    // Not complete yet: this call came from the tween's own callback while it completes.
    if (const TweenState* tween = pool_.Resolve(index, serial);
        tween && tween->complete && pool_[index].autoKill) {
        player_.Kill(index, TweenPlayer::KillMode::WithCallbacks);
        rootsStale_ = true;
    }
}

template <class Match, class Action>
int TweenManager::ForEachRoot(Match match, Action action) {
    int count = 0;
    // Tweens that callbacks create meanwhile are not reached.
    const size_t size = roots_.size();
    for (size_t i = 0; i < size; ++i) {
        // Copied, not referenced: a callback run by the action may create a tween, and the
        // push_back can move the whole list.
        const Root root = roots_[i];
        const TweenState* tween = pool_.Resolve(root.index, root.serial);
        if (tween && !tween->nested && match(pool_[root.index])) {
            action(root.index);
            ++count;
        }
    }
    return count;
}

template <class Action>
int TweenManager::ForEachRootOf(const Object& target, Action action) {
    // Each nesting level needs its own list. A call by target made from a callback runs one level
    // deeper and leaves the list of the outer loop untouched.
    if (targetDepth_ == targetScratch_.size()) {
        targetScratch_.emplace_back();
    }
    auto& found = targetScratch_[targetDepth_++];
    found.clear();
    pool_.CollectBound(Binding::Target, target.id(), indexScratch_);
    for (uint32_t index : indexScratch_) {
        if (const TweenState& tween = pool_.state(index); !tween.nested) {
            // The serial comes first in the pair so that the default pair order sorts by age.
            found.emplace_back(tween.serial, index);
        }
    }
    // Emptied before any action runs, because a nested call by target or IsTweening fills the same
    // list.
    indexScratch_.clear();
    // In creation order, like the other controls: serials only grow.
    std::sort(found.begin(), found.end());
    int count = 0;
    // A nested call may grow targetScratch_ and move this list. The loop's iterators survive,
    // since a moved vector keeps its buffer, but found itself must not be used once actions have
    // begun.
    for (const auto& [serial, index] : found) {
        // An earlier action's callbacks may have killed it meanwhile.
        if (pool_.Resolve(index, serial)) {
            action(index);
            ++count;
        }
    }
    --targetDepth_;
    return count;
}

template <class Match>
bool TweenManager::AnyRunning(Match match) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const Root& root) {
        const TweenState* tween = pool_.Resolve(root.index, root.serial);
        return tween && !tween->nested && !tween->complete && match(pool_[root.index]);
    });
}

namespace {

auto HasId(std::string_view id, size_t hash) {
    // Comparing hashes first spares most string comparisons. The lambda holds a view, so the id
    // text must outlive the search.
    return [id, hash](const Tween& t) { return t.idHash == hash && t.id == id; };
}

}  // namespace

int TweenManager::Kill(std::string_view id, bool complete) {
    const size_t hash = HashId(id);
    // An empty id reaches nothing; it does not stand for the tweens that have no id.
    return hash == 0 ? 0 : ForEachRoot(HasId(id, hash), [&](uint32_t i) { KillOne(i, complete); });
}

int TweenManager::Complete(std::string_view id) {
    const size_t hash = HashId(id);
    return hash == 0 ? 0 : ForEachRoot(HasId(id, hash), [&](uint32_t i) { CompleteOne(i); });
}

int TweenManager::Pause(std::string_view id) {
    const size_t hash = HashId(id);
    return hash == 0
               ? 0
               : ForEachRoot(HasId(id, hash), [&](uint32_t i) { pool_.state(i).playing = false; });
}

int TweenManager::Play(std::string_view id) {
    const size_t hash = HashId(id);
    return hash == 0
               ? 0
               : ForEachRoot(HasId(id, hash), [&](uint32_t i) { pool_.state(i).playing = true; });
}

bool TweenManager::IsTweening(std::string_view id) const {
    const size_t hash = HashId(id);
    return hash != 0 && AnyRunning(HasId(id, hash));
}

int TweenManager::Kill(const Object& target, bool complete) {
    return ForEachRootOf(target, [&](uint32_t i) { KillOne(i, complete); });
}

int TweenManager::Complete(const Object& target) {
    return ForEachRootOf(target, [&](uint32_t i) { CompleteOne(i); });
}

int TweenManager::Pause(const Object& target) {
    return ForEachRootOf(target, [&](uint32_t i) { pool_.state(i).playing = false; });
}

int TweenManager::Play(const Object& target) {
    return ForEachRootOf(target, [&](uint32_t i) { pool_.state(i).playing = true; });
}

bool TweenManager::IsTweening(const Object& target) const {
    std::vector<uint32_t>& found = indexScratch_;
    pool_.CollectBound(Binding::Target, target.id(), found);
    const bool running = std::any_of(found.begin(), found.end(), [this](uint32_t i) {
        return !pool_.state(i).nested && !pool_.state(i).complete;
    });
    found.clear();
    return running;
}

int TweenManager::KillAll(bool complete) {
    return ForEachRoot([](const Tween&) { return true; },
                       [&](uint32_t i) { KillOne(i, complete); });
}

int TweenManager::CompleteAll() {
    return ForEachRoot([](const Tween&) { return true; }, [&](uint32_t i) { CompleteOne(i); });
}

void TweenManager::OnAnimate(World& world) {
    const Clock& clock = world.clock();
    // Fixed before the loop, so tweens appended by callbacks wait for the next frame.
    const size_t size = roots_.size();
    bool ended = false;  // some tween ended in this loop
    for (size_t i = 0; i < size; ++i) {
        const Root root = roots_[i];
        // This reference is read again after Seek and Kill, so the pool must keep states in place
        // while callbacks create tweens.
        const TweenState& tween = pool_.state(root.index);
        if (tween.serial != root.serial || tween.nested || !tween.playing || tween.complete) {
            continue;
        }
        const float delta = tween.unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
        // The tween's own scale multiplies the chosen clock: a delta of 0.02 at scale 0.5 moves
        // the position by 0.01.
        player_.Seek(root.index, tween.position + double(delta * tween.timeScale));
        // The serial is compared again because a callback inside Seek may have killed the tween.
        if (tween.serial == root.serial && tween.complete && pool_[root.index].autoKill) {
            player_.Kill(root.index, TweenPlayer::KillMode::WithCallbacks);
        }
        ended = ended || tween.serial != root.serial;
    }
    if (rootsStale_ || ended) {
        // Done after the loop, since erasing shifts the indices it walks by. The remaining entries
        // keep their creation order.
        std::erase_if(roots_, [this](const Root& root) {
            const TweenState& tween = pool_.state(root.index);
            return tween.serial != root.serial || tween.nested;
        });
        rootsStale_ = false;
    }
    // Nothing of the tweens runs now, so retired records can be cleared.
    pool_.FlushRetired();
}

}  // namespace engine
