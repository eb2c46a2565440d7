#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenPool.h"

namespace engine {

TweenPlayer::Round TweenPlayer::RoundAt(const Tween& tween, double played) {
    if (tween.duration <= 0.0f) {
        return {std::max(tween.loops, 1) - 1, 1.0f};
    }
    const double rounds = played / double(tween.duration);
    const auto index = int64_t(rounds);  // played is never negative: this is the floor
    if (!tween.infinite() && index >= tween.loops) {
        return {std::max(tween.loops, 1) - 1, 1.0f};
    }
    return {index, float(rounds - double(index))};
}

void TweenPlayer::Seek(uint32_t index, double position, bool callbacks) {
    Tween& tween = pool_[index];
    const uint32_t serial = tween.serial;
    tween.position = std::clamp(position, 0.0, tween.Span());
    if (tween.position < tween.delay && !tween.started) {
        return;
    }
    Object* subject = tween.value.Subject();
    // Transform tweens target the transform they write: one look-up answers both.
    const bool targetLost = tween.target.generation != 0 && tween.target != tween.value.subjectId &&
                            !Object::Resolve(tween.target);
    if (targetLost || (!tween.isSequence && tween.value.SubjectLost(subject))) {
        Kill(index, KillMode::Silent);
        return;
    }
    if (!tween.started) {
        tween.started = true;
        if (!tween.isSequence) {
            tween.value.Begin(subject, tween.relative, tween.from);
        }
    }

    const Round round = RoundAt(tween, std::max(0.0, tween.position - double(tween.delay)));
    const bool backward = tween.loopType == LoopType::Yoyo && round.index % 2 == 1;
    const float eased = tween.Eased(backward ? 1.0f - round.progress : round.progress);
    if (tween.isSequence) {
        MoveSequence(index, round.index, double(eased) * tween.duration, callbacks);
    } else {
        tween.value.Write(subject, eased,
                          tween.loopType == LoopType::Incremental ? round.index : 0);
    }
    if (tween.serial != serial) {
        return;  // a step's callback killed the sequence
    }
    if (callbacks && tween.onUpdate) {
        tween.onUpdate();
        if (tween.serial != serial) {
            return;
        }
    }
    const bool done = tween.position >= tween.Span();
    if (done && !tween.complete) {
        tween.complete = true;
        if (callbacks && tween.onComplete) {
            tween.onComplete();
        }
    } else if (!done) {
        tween.complete = false;
    }
}

void TweenPlayer::Complete(uint32_t index) {
    Tween& tween = pool_[index];
    if (tween.serial == 0 || tween.complete || tween.completing) {
        return;
    }
    if (tween.infinite()) {
        const double played = std::max(0.0, tween.position - double(tween.delay));
        int64_t round = int64_t(std::floor(played / double(tween.duration)));
        if (tween.loopType == LoopType::Yoyo && round % 2 == 1) {
            ++round;  // a backward round ends on the start value; the next one on the end
        }
        tween.loops = int32_t(std::min<int64_t>(round + 1, std::numeric_limits<int32_t>::max()));
    }
    const uint32_t serial = tween.serial;
    tween.completing = true;
    Seek(index, tween.Span());
    if (tween.serial == serial) {
        tween.completing = false;
    }
}

void TweenPlayer::Kill(uint32_t index, KillMode mode) {
    Tween& tween = pool_[index];
    if (tween.serial == 0) {
        return;
    }
    // Retired first: whatever the callbacks below do, this tween no longer answers.
    pool_.Retire(index);
    for (const SequenceChild& step : tween.children) {
        if (pool_.Resolve(step.index, step.serial)) {
            Kill(step.index, mode);
        }
    }
    if (mode == KillMode::WithCallbacks && tween.onKill) {
        tween.onKill();
    }
}

void TweenPlayer::MoveSequence(uint32_t index, int64_t round, double time, bool callbacks) {
    Tween& sequence = pool_[index];
    const uint32_t serial = sequence.serial;
    if (round != sequence.sequenceRound) {
        // Finish the round that ended, then start the new one where it begins.
        if (sequence.loopType == LoopType::Yoyo) {
            const double edge = sequence.sequenceRound % 2 == 0 ? sequence.duration : 0.0;
            MoveSteps(index, sequence.sequenceTime, edge, callbacks);
            sequence.sequenceTime = edge;
        } else {
            MoveSteps(index, sequence.sequenceTime, sequence.duration, callbacks);
            if (sequence.serial != serial) {
                return;
            }
            RewindSteps(index);
            sequence.sequenceTime = 0.0;
        }
        if (sequence.serial != serial) {
            return;
        }
        sequence.sequenceRound = round;
    }
    MoveSteps(index, sequence.sequenceTime, time, callbacks);
    sequence.sequenceTime = time;
}

void TweenPlayer::MoveSteps(uint32_t index, double from, double to, bool callbacks) {
    Tween& sequence = pool_[index];
    const uint32_t serial = sequence.serial;
    // Steps cannot be added once a sequence plays, so the list stays put.
    std::vector<SequenceChild>& steps = sequence.children;
    const bool forward = to >= from;
    for (size_t n = 0; n < steps.size() && sequence.serial == serial; ++n) {
        SequenceChild& step = steps[forward ? n : steps.size() - 1 - n];
        if (forward && step.start > to) {
            break;  // steps are ordered by start
        }
        if (step.serial == 0) {  // a callback
            if (forward != step.fired && (forward || step.start > to)) {
                step.fired = forward;
                if (callbacks && step.callback) {
                    step.callback();
                }
            }
            continue;
        }
        Tween* tween = pool_.Resolve(step.index, step.serial);
        if (!tween) {
            continue;
        }
        const double local = std::max(0.0, to - step.start);
        const bool changes =
            forward ? !tween->started || tween->position < std::min(local, tween->Span())
                    : tween->started && tween->position > local;
        if (changes) {
            Seek(step.index, local, callbacks);
        }
    }
}

void TweenPlayer::RewindSteps(uint32_t index) {
    Tween& sequence = pool_[index];
    std::vector<SequenceChild>& steps = sequence.children;
    for (size_t n = steps.size(); n-- > 0;) {
        SequenceChild& step = steps[n];
        step.fired = false;
        Tween* tween = pool_.Resolve(step.index, step.serial);
        if (tween && tween->started) {
            Seek(step.index, 0.0, false);
        }
    }
}

}  // namespace engine
