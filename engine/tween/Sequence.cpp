/*
 * Builds a sequence's timeline by placing each tween or callback at a start time and stretching
 * the duration to cover it. Append places at the current end, Join at the start of the last added
 * tween, Insert at a given time; all of them meet in AddStep or AddCallback, which refuse once the
 * sequence has started. For example, appending 2 s, joining 3 s and appending 1 s gives starts 0,
 * 0 and 3 and a duration of 4.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Keeps steps ordered by start; steps with the same start keep the order they came in.
void InsertStep(Tween& sequence, SequenceChild step) {
    auto at = std::upper_bound(
        sequence.children.begin(), sequence.children.end(), step.start,
        [](float start, const SequenceChild& other) { return start < other.start; });
    sequence.children.insert(at, std::move(step));
}

}  // namespace

TweenState* Sequence::Editable() const {
    TweenState* sequence = Get();
    if (sequence && sequence->started) {
        spdlog::warn(
            "A step was added to a sequence that already plays; add steps before "
            "its first frame");
        return nullptr;
    }
    return sequence;
}

Sequence& Sequence::Append(TweenHandle tween) {
    if (const TweenState* sequence = Get()) {
        AddStep(sequence->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    if (const Parts sequence = Find(); sequence.record) {
        AddStep(sequence.record->lastStart, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenHandle tween) {
    AddStep(std::max(0.0f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenState* sequence = Editable()) {
        // No step is stored: a pause only moves the end, where the next Append begins.
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const TweenState* sequence = Get()) {
        AddCallback(sequence->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    AddCallback(std::max(0.0f, atTime), std::move(callback));
    return *this;
}

void Sequence::AddStep(float start, TweenHandle tween) {
    TweenState* sequence = Editable();
    TweenState* step = tween.Get();
    if (!sequence || !step) {
        return;
    }
    if (step == sequence || step->nested) {
        spdlog::warn("A tween can be a step of one sequence only, and not of itself");
        return;
    }
    // Must come before the Span call below: an endless step would otherwise make the sequence's
    // duration infinite.
    if (step->infinite()) {
        step->loops = 1;
    }
    Manager()->Nest(*step);
    Tween& record = *Find().record;
    InsertStep(record, {tween.index_, tween.serial_, start, false, nullptr});
    record.lastStart = start;
    // Span counts the step's delay and loops; the maximum keeps a short step from shrinking a
    // longer sequence.
    sequence->duration = std::max(sequence->duration, float(double(start) + step->Span()));
}

void Sequence::AddCallback(float start, std::function<void()> callback) {
    TweenState* sequence = Editable();
    if (!sequence) {
        return;
    }
    // lastStart stays as it was, so a Join after a callback still lines up with the last tween.
    InsertStep(*Find().record, {0, 0, start, false, std::move(callback)});
    sequence->duration = std::max(sequence->duration, start);
}

}  // namespace engine
