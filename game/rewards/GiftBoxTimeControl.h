#pragma once

namespace Main::Scripts::GamePlay::GiftBox {

// The switch that stops every gift box countdown while a full-screen ad is up.
struct GiftBoxTimeControl {
    static inline bool FreezeTime = false;
};

}  // namespace Main::Scripts::GamePlay::GiftBox
