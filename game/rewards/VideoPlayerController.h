#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer {

// The chest game's clips: each chest shows a closed chest idling, or its opening.
class VideoPlayerController : public engine::Component {
public:
    // Chest `index` plays the opening clip at double speed.
    void SetOpeningClip(int index);
    // Chest `index` plays the idle clip at normal speed.
    void SetIdleClip(int index);
    // Chest `index` stops and shows nothing.
    void StopToClip(int index);

    // How long the chest game waits for an opening clip, in seconds.
    static inline float OpeningClipDuration = 1.5f;

    // Scene values: one player per chest (chest ID i uses player i) and the two clips.
    std::vector<engine::Ref<engine::VideoPlayer>> videoPlayer;
    std::shared_ptr<const engine::VideoClip> idleClip;
    std::shared_ptr<const engine::VideoClip> openingClip;

private:
    void Play(int index, const std::shared_ptr<const engine::VideoClip>& clip, float speed);
    [[nodiscard]] engine::VideoPlayer* PlayerAt(int index) const;
};

}  // namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer
