#pragma once

namespace Main::Scripts::GamePlay::GiftBox {

// The shared timings of the reward screens' claim and cancel buttons.
struct GiftBoxButtonValues {
    // Seconds the claim button takes to grow in; its idle pulse takes twice as long per
    // half-cycle.
    static inline float ClaimButtonOpenDuration = 0.75f;
    // Seconds the cancel button takes to grow in.
    static inline float CancelButtonOpenDuration = 0.35f;
};

}  // namespace Main::Scripts::GamePlay::GiftBox
