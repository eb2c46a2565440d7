#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Main::Scripts {
class BetterButton;
}

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

class ChestPrizePool;
class SpinnerPrizePool;
class WorldPrizePool;

// The three reward game panels of the gift box screen. Each builder adds one hidden,
// full-screen panel under `screen` (a transform with a rectangle); its prize pool sits on
// the panel's own object, so showing the panel draws the prizes. The claim button (with
// its video badge) and the decline button are the panel's own and start hidden; the
// reward screen binds them.
//
// Like every builder, call these while a scene or prefab build is open.
template <class Pool>
struct PrizePanel {
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<Pool> pool;
    engine::Ref<BetterButton> claimButton;
    engine::Ref<engine::Button> cancelButton;
};

// Six chests in two rows; three may be opened.
PrizePanel<ChestPrizePool> BuildChestGamePanel(engine::Transform& screen);
// A wheel of six slots under a pointer, slot 1 a gift picture, the spin button in its hub.
PrizePanel<SpinnerPrizePool> BuildSpinnerGamePanel(engine::Transform& screen);
// A picture frame for the power-up's clip or the skin on offer, with a caption per prize.
// skinColors: the skins the player can be granted, in order.
PrizePanel<WorldPrizePool> BuildWorldGamePanel(engine::Transform& screen,
                                               std::span<const glm::vec4> skinColors);

// The three panels together.
struct PrizePanels {
    PrizePanel<ChestPrizePool> chest;
    PrizePanel<SpinnerPrizePool> spinner;
    PrizePanel<WorldPrizePool> world;
};
PrizePanels BuildPrizePanels(engine::Transform& screen, std::span<const glm::vec4> skinColors);

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
