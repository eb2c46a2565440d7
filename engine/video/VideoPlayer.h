#pragma once

#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/video/VideoClip.h"

namespace engine {

// Plays a clip in its object's UI rectangle; the UI pass draws the shapes of the current
// moment. A stopped player shows nothing; a paused one keeps its moment. Playback advances with
// the scaled frame time times the playback speed, so a paused game pauses its clips too.
class VideoPlayer final : public Graphic {
public:
    VideoPlayer() : Graphic(false) {}

    std::shared_ptr<const VideoClip> clip;
    float playbackSpeed = 1.0f;
    // Starts the clip from its beginning whenever the player is enabled.
    bool playOnAwake = true;
    // Starts over at the end; otherwise the player holds the last moment and stops advancing.
    bool isLooping = true;

    void Play();
    void Pause();
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    [[nodiscard]] float time() const { return time_; }
    // Appends the shapes shown now (none when stopped or without a clip).
    void CurrentShapes(std::vector<ClipShape>& out) const;

    // Raised when a clip reaches its end (every time round for a looping one).
    Event<VideoPlayer&> loopPointReached;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float time_ = 0.0f;
    bool playing_ = false;
    bool shown_ = false;  // false once stopped: nothing on screen
};

}  // namespace engine
