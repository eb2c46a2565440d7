/*
 * Switches each chest's video player between two shared clips, or stops it. The two clip setters
 * go through Play, and both Play and StopToClip find the player with PlayerAt, so an index without
 * a player ends in a logged warning and changes nothing.
 */
#include "game/rewards/VideoPlayerController.h"

#include "engine/log/Log.h"
#include "engine/video/VideoPlayer.h"

namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer {

void VideoPlayerController::SetOpeningClip(int index) {
    Play(index, openingClip, 2.0f);
}

void VideoPlayerController::SetIdleClip(int index) {
    Play(index, idleClip, 1.0f);
}

void VideoPlayerController::StopToClip(int index) {
    if (engine::VideoPlayer* player = PlayerAt(index)) {
        player->Stop();
    }
}

void VideoPlayerController::Play(int index, const std::shared_ptr<const engine::VideoClip>& clip,
                                 float speed) {
    engine::VideoPlayer* player = PlayerAt(index);
    if (!player) {
        return;
    }
    player->clip = clip;
    player->playbackSpeed = speed;
    player->playOnAwake = true;
    player->Stop();  // from the first moment of the new clip
    player->Play();
}

engine::VideoPlayer* VideoPlayerController::PlayerAt(int index) const {
    // The reference is tested last because indexing is valid only after both range tests pass:
    // with six players, index 6 stops at the size test.
    if (index < 0 || static_cast<size_t>(index) >= videoPlayer.size() || !videoPlayer[index]) {
        engine::Log::Warn("VideoPlayerController: no video player for chest {}", index);
        return nullptr;
    }
    return videoPlayer[index].get();
}

}  // namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer
