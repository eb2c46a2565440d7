/*
 * Advances a position through a clip and hands out the shapes of that moment. Two flags split the
 * state: playing_ lets time advance and shown_ lets shapes out, so pausing clears the first and
 * stopping clears both.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void VideoPlayer::OnEnable() {
    if (playOnAwake) {
        time_ = 0.0f;
        Play();
    }
}

void VideoPlayer::Play() {
    playing_ = clip != nullptr;
    shown_ = playing_;
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    shown_ = false;
    time_ = 0.0f;
}

void VideoPlayer::OnUpdate() {
    if (!playing_ || !clip) {
        return;
    }
    const float length = clip->length();
    time_ += Time::deltaTime() * playbackSpeed;
    if (time_ < length) {
        return;
    }
    if (isLooping && length > 0.0f) {
        // Keeps the overshoot: 2.1 in a clip of length 2 continues at 0.1.
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    loopPointReached.Raise(*this);
}

void VideoPlayer::CurrentShapes(std::vector<ClipShape>& out) const {
    if (shown_ && clip) {
        clip->DrawAt(time_, out);
    }
}

}  // namespace engine
