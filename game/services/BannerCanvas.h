#pragma once

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The backdrop of the banner ad: a strip along the bottom of the screen, over the game's
// screens, that the ad service draws its banner on.
namespace Main::Scripts::BannerCanvas {

// The strip's height in units of the 1125 x 2436 reference screen (matched on height, so in
// portrait and landscape alike); the HUD leaves this much room at the bottom.
inline constexpr float kHeight = 250.0f;

// Builds "BannerCanvas" (a screen canvas) holding "BannerImage" (a plain picture) under
// `parent`, and returns the canvas's object.
engine::SceneObject& Build(engine::Transform& parent);

}  // namespace Main::Scripts::BannerCanvas
