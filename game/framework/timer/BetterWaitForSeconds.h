#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/routine/Routine.h"

namespace Tavo::Corrin {

// Pooled waits for routines: `co_await BetterWaitForSeconds::Wait(0.5f);`. A wait goes back
// to its pool by itself in the frame it ends, or when its routine is stopped first, so it must
// not be kept once the routine that waited on it goes on.
class BetterWaitForSeconds {
public:
    static constexpr int32_t POOL_INITIAL_SIZE = 5;

    // The stacks behind Wait and WaitRealtime.
    template <class WaitKind>
    class WaitPool;

    // Ends once the game clock (scaled; stands still at time scale 0) reaches waitUntil.
    class WaitForSeconds final : public engine::CustomWait {
    public:
        void Initialize(float seconds);
        [[nodiscard]] bool keepWaiting() override;
        void OnAbandoned() override { Pool(*this); }

        float waitUntil = 0.0f;

    private:
        friend class WaitPool<WaitForSeconds>;
        bool pooled_ = false;
    };

    // Ends once the real-time clock reaches waitUntil, whatever the time scale.
    class WaitForSecondsRealtime final : public engine::CustomWait {
    public:
        void Initialize(float seconds);
        [[nodiscard]] bool keepWaiting() override;
        void OnAbandoned() override { Pool(*this); }

        float waitUntil = 0.0f;

    private:
        friend class WaitPool<WaitForSecondsRealtime>;
        bool pooled_ = false;
    };

    [[nodiscard]] static WaitForSeconds& Wait(float seconds);
    [[nodiscard]] static WaitForSecondsRealtime& WaitRealtime(float seconds);
    // Puts a wait back; a wait that is already in its pool stays there once, so a wait kept
    // and awaited again cannot end up handed to two routines.
    static void Pool(WaitForSeconds& wait);
    static void Pool(WaitForSecondsRealtime& wait);

    // How many waits of each kind sit ready in their pool.
    [[nodiscard]] static size_t PooledWaitCount();
    [[nodiscard]] static size_t PooledRealtimeWaitCount();
};

}  // namespace Tavo::Corrin
