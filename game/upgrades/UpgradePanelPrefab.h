#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Main::Scripts::UpgradeButton {

class UpgradeButtonManager;

// The upgrade panel on the HUD ("UpgradeUI"): its first child ("Popup") is a card, at scale
// zero until the player station opens it, with the capacity and harvest speed buttons paid
// with money (level line and price; a veil over a price that cannot be paid) and the same two
// skills for a video.
engine::Ref<UpgradeButtonManager> BuildUpgradePanel(engine::Transform& hud);

}  // namespace Main::Scripts::UpgradeButton
