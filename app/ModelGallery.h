#pragma once

namespace engine {
class World;
}

namespace cashcrop {

// Registers "ModelGallery": every model of the game on one lawn, in its states (walking,
// riding, a full stack, a closed and an open field, a box with a blend shape), for looking at them
// in the window or in a screenshot.
void RegisterModelGallery(engine::World& world);

}  // namespace cashcrop
