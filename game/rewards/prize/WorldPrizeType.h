#pragma once

#include <cstdint>

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

// What the world game can offer; the value is also the index of the prize's picture and clip.
enum class WorldPrizeType : int32_t {
    HarvestBoost = 0,
    SuperHelper = 1,
    Hoverboard = 2,
    Bicycle = 3,
    Roller = 4,
    Skin = 5,
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
