#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Object;

// Runs every tween of a world once per frame, after routines and before OnLateUpdate, in the
// order the tweens were created. Reach it with `World::Current().System<TweenManager>()`;
// game code normally goes through the Tweens façade.
//
// Control by id or target acts on the tweens that play on their own (not on the steps of a
// sequence) and returns how many it reached. A target matches only the very object given:
// transform tweens target their transform, not its scene object. Callbacks may create and kill
// tweens at any time; tweens created during the update first move in the next frame.
//
// A tween dies silently with its target or the transform it writes, when that object is
// destroyed, so no frame ever looks up whether they still live.
class TweenManager final : public WorldSystem, private ObjectWatcher {
public:
    TweenManager() { Object::Watch(*this); }
    ~TweenManager() override { Object::Unwatch(*this); }
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The easing of tweens that set none ("the default easing"). Sequences are linear.
    Ease defaultEase = Ease::OutQuad;

    int Kill(std::string_view id, bool complete = false);
    int Complete(std::string_view id);
    int Pause(std::string_view id);
    int Play(std::string_view id);
    // A tween with this id is active and not complete.
    [[nodiscard]] bool IsTweening(std::string_view id) const;

    int Kill(const Object& target, bool complete = false);
    int Complete(const Object& target);
    int Pause(const Object& target);
    int Play(const Object& target);
    [[nodiscard]] bool IsTweening(const Object& target) const;

    int KillAll(bool complete = false);
    int CompleteAll();
    // Live tweens, steps of sequences included.
    [[nodiscard]] size_t activeCount() const { return pool_.liveCount(); }

    void OnAnimate(World& world) override;

private:
    friend class Sequence;
    friend class TweenHandle;
    friend class Tweens;

    struct Root {
        uint32_t index;
        uint32_t serial;
    };

    [[nodiscard]] static size_t HashId(std::string_view id);
    // A new tween playing on its own, with the default settings.
    [[nodiscard]] TweenHandle Create(float duration);
    [[nodiscard]] TweenState* Resolve(const TweenHandle& handle) {
        return pool_.Resolve(handle.index_, handle.serial_);
    }
    // A sequence took the tween over; it leaves the list of tweens updated here.
    void Nest(TweenState& tween);
    void OnObjectDestroyed(ObjectId id) override;
    void KillOne(uint32_t index, bool complete);
    void CompleteOne(uint32_t index);
    // Calls action(index) for each tween playing on its own that matches; returns the count.
    template <class Match, class Action>
    int ForEachRoot(Match match, Action action);
    // A tween playing on its own that matches is active and not complete.
    template <class Match>
    [[nodiscard]] bool AnyRunning(Match match) const;
    // ForEachRoot for the tweens of one target, found through the pool's target lists.
    template <class Action>
    int ForEachRootOf(const Object& target, Action action);

    TweenPool pool_;
    TweenPlayer player_{pool_};
    std::vector<Root> roots_;  // in creation order
    bool rootsStale_ = false;  // some entries were killed or nested since the last compaction
    // Lists of a target's tweens, one per nesting level: the callbacks of a kill by target
    // may kill by target again.
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> targetScratch_;
    size_t targetDepth_ = 0;
    mutable std::vector<uint32_t> indexScratch_;
    std::vector<uint32_t> deathScratch_;  // the tweens bound to an object being destroyed
};

}  // namespace engine
