#pragma once

#include <memory>
#include <string_view>

namespace engine {
class VideoClip;
}

namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer {

// The reward screen's short clips, drawn from flat shapes: a closed chest idling, a chest
// opening, and one preview per world power-up. Made once and shared.
namespace RewardClips {

[[nodiscard]] std::shared_ptr<const engine::VideoClip> ChestIdle();
[[nodiscard]] std::shared_ptr<const engine::VideoClip> ChestOpening();
// "HarvestBoost", "SuperHelper", "Hoverboard", "Bicycle" or "Roller"; nullptr for another name.
[[nodiscard]] std::shared_ptr<const engine::VideoClip> PowerUp(std::string_view name);

}  // namespace RewardClips

}  // namespace Main::Scripts::GamePlay::GiftBox::VideoPlayer
