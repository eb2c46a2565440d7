#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// The line shown at the foot of the screen for a whole run whose progress cannot be saved.
inline constexpr const char* kSavingOffText = "PROGRESS IS NOT BEING SAVED (SEE cashcrop.log)";

// Tells the player, above every screen and across scene loads, that nothing of this run
// will be kept: the game plays on when its saved state cannot be opened, but never silently.
void ShowSavingOffNotice(engine::World& world);

}  // namespace Main::Scripts
