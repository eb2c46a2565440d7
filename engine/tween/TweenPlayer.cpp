/*
 * Starts, moves, completes and kills single tweens and sequences. PlayFromRecord eases the
 * progress and writes the value, or passes a sequence to MoveSequence, which moves its steps
 * through MoveSteps and Seek, so sequences can nest. Finish then runs OnUpdate and settles
 * completion. User callbacks can kill the tween being played, so code that continues after one
 * compares the serial with the value it held before.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// How a started tween writes: straight from its state when nothing but a plain lerp of all
// axes of a position or scale is asked for.
DirectWrite DirectWriteOf(const TweenValue& value) {
    if (value.shape != TweenShape::Lerp || value.axes != TweenValue::kAllAxes) {
        return DirectWrite::None;
    }
    switch (value.property) {
        case TweenProperty::Position:
            return DirectWrite::Position;
        case TweenProperty::LocalPosition:
            return DirectWrite::LocalPosition;
        case TweenProperty::LocalScale:
            return DirectWrite::LocalScale;
        default:
            return DirectWrite::None;
    }
}

}  // namespace

void TweenPlayer::Start(uint32_t index) {
    TweenState& state = pool_.state(index);
    state.started = true;
    if (state.isSequence) {
        return;
    }
    Tween& tween = pool_[index];
    tween.value.Begin(state.subject, tween.relative, tween.from);
    state.write = DirectWriteOf(tween.value);
    // The state gets its own copy of both ends, because WriteDirect is handed the state alone.
    state.start = glm::vec3(tween.value.start);
    state.end = glm::vec3(tween.value.end);
}

bool TweenPlayer::PlayFromRecord(uint32_t index, float t, int64_t round, bool callbacks) {
    const TweenState& state = pool_.state(index);
    const uint32_t serial = state.serial;
    const Tween& tween = pool_[index];
    const float eased = state.easeInRecord ? tween.Eased(state.ease, t) : EaseValue(state.ease, t);
    if (WritesDirectly(state)) {
        WriteDirect(state, eased);
    } else if (state.isSequence) {
        // Easing a sequence bends its time: an eased value of 0.5 in a sequence of 4 seconds moves
        // the steps to second 2.
        MoveSequence(index, round, double(eased) * state.duration, callbacks);
    } else {
        tween.value.Write(state.subject, eased,
                          state.loopType == LoopType::Incremental ? round : 0);
    }
    // False tells the caller that a callback killed the tween and its state must not be used
    // further.
    return state.serial == serial;
}

void TweenPlayer::Finish(uint32_t index, bool callbacks) {
    TweenState& state = pool_.state(index);
    const uint32_t serial = state.serial;
    if (callbacks && state.hasOnUpdate) {
        pool_[index].onUpdate();
        if (state.serial != serial) {
            return;
        }
    }
    const bool done = state.position >= state.Span();
    if (done && !state.complete) {
        // Set before the callback, so that OnComplete sees a completed tween and a Complete call
        // from inside it returns at once.
        state.complete = true;
        if (const auto& onComplete = pool_[index].onComplete; callbacks && onComplete) {
            onComplete();
        }
    } else if (!done) {
        // Moving back before the end clears the mark, so the tween can complete again, as a step
        // of a yoyo sequence does.
        state.complete = false;
    }
}

void TweenPlayer::Complete(uint32_t index) {
    TweenState& state = pool_.state(index);
    Tween& tween = pool_[index];
    // The completing flag stops a second Complete from a callback that runs before the tween is
    // marked complete, such as OnUpdate.
    if (state.serial == 0 || state.complete || tween.completing) {
        return;
    }
    if (state.infinite()) {
        // An endless loop is cut to end with the current round. With duration 2, delay 1 and
        // position 6, 5 seconds are played, the round is 2 and loops becomes 3. A yoyo at position
        // 4 is in backward round 1, so it moves on to round 2 and also gets 3.
        const double played = std::max(0.0, state.position - double(state.delay));
        int64_t round = int64_t(std::floor(played / double(state.duration)));
        if (state.loopType == LoopType::Yoyo && round % 2 == 1) {
            ++round;  // a backward round ends on the start value; the next one on the end
        }
        state.loops = int32_t(std::min<int64_t>(round + 1, std::numeric_limits<int32_t>::max()));
    }
    const uint32_t serial = state.serial;
    tween.completing = true;
    // Span is read after loops was made finite above, so there is an end to seek to.
    Seek(index, state.Span());
    if (state.serial == serial) {
        tween.completing = false;
    }
}

void TweenPlayer::Kill(uint32_t index, KillMode mode) {
    if (pool_.state(index).serial == 0) {
        return;
    }
    // Retired first: whatever the callbacks below do, this tween no longer answers.
    pool_.Retire(index);
    // The record stays readable after Retire; it is cleared later by FlushRetired, when no tween
    // code is running.
    const Tween& tween = pool_[index];
    for (const SequenceChild& step : tween.children) {
        if (pool_.Resolve(step.index, step.serial)) {
            // Steps go first, through nested sequences too, so their onKill callbacks run before
            // the sequence's own.
            Kill(step.index, mode);
        }
    }
    if (mode == KillMode::WithCallbacks && tween.onKill) {
        tween.onKill();
    }
}

void TweenPlayer::MoveSequence(uint32_t index, int64_t round, double time, bool callbacks) {
    const TweenState& state = pool_.state(index);
    Tween& sequence = pool_[index];
    const uint32_t serial = state.serial;
    if (round != sequence.sequenceRound) {
        // Finish the round that ended, then start the new one where it begins.
        if (state.loopType == LoopType::Yoyo) {
            // An even round plays forward and ends at the duration; an odd one plays backward and
            // ends at 0. The next round sets out from that same edge, so nothing is rewound.
            const double edge = sequence.sequenceRound % 2 == 0 ? state.duration : 0.0;
            MoveSteps(index, sequence.sequenceTime, edge, callbacks);
            sequence.sequenceTime = edge;
        } else {
            // In a sequence of 4 seconds going from 3.5 to 0.5 of the next round, the steps move
            // from 3.5 to 4, are rewound, then move from 0 to 0.5.
            MoveSteps(index, sequence.sequenceTime, state.duration, callbacks);
            if (state.serial != serial) {
                return;
            }
            RewindSteps(index);
            sequence.sequenceTime = 0.0;
        }
        if (state.serial != serial) {
            return;
        }
        sequence.sequenceRound = round;
    }
    MoveSteps(index, sequence.sequenceTime, time, callbacks);
    sequence.sequenceTime = time;
}

void TweenPlayer::MoveSteps(uint32_t index, double from, double to, bool callbacks) {
    const TweenState& state = pool_.state(index);
    const uint32_t serial = state.serial;
    // Steps cannot be added once a sequence plays, so the list stays put.
    std::vector<SequenceChild>& steps = pool_[index].children;
    // Going back, the steps are visited last to first, so that they are undone in the reverse of
    // the order they were played.
    const bool forward = to >= from;
    for (size_t n = 0; n < steps.size() && state.serial == serial; ++n) {
        SequenceChild& step = steps[forward ? n : steps.size() - 1 - n];
        if (forward && step.start > to) {
            break;  // steps are ordered by start
        }
        if (step.serial == 0) {  // a callback
            // Forward, a callback runs if it has not fired yet; backward, if it has fired and lies
            // after the new time. One at second 1 runs on reaching 1.2 and again on going back to
            // 0.8, which re-arms it.
            if (forward != step.fired && (forward || step.start > to)) {
                step.fired = forward;
                if (callbacks && step.callback) {
                    step.callback();
                }
            }
            continue;
        }
        const TweenState* tween = pool_.Resolve(step.index, step.serial);
        if (!tween) {
            continue;
        }
        const double local = std::max(0.0, to - step.start);
        // Steps already where they belong are left alone: one with span 2 at position 2 is not
        // sought again when local is 5. Testing started lets a step of zero length play once.
        const bool changes =
            forward ? !tween->started || tween->position < std::min(local, tween->Span())
                    : tween->started && tween->position > local;
        if (changes) {
            Seek(step.index, local, callbacks);
        }
    }
}

void TweenPlayer::RewindSteps(uint32_t index) {
    std::vector<SequenceChild>& steps = pool_[index].children;
    // Backward, so that where several steps write the same property, the earliest one writes last.
    for (size_t n = steps.size(); n-- > 0;) {
        SequenceChild& step = steps[n];
        // Cleared without running the callback, so that it can fire again in the new round.
        step.fired = false;
        const TweenState* tween = pool_.Resolve(step.index, step.serial);
        // A step that has not started has written nothing, so there is nothing to take back.
        if (tween && tween->started) {
            Seek(step.index, 0.0, false);
        }
    }
}

}  // namespace engine
