/*
 * Steps the boot wait through its stages, one call a frame, and answers true on a single frame.
 * The stage only moves forward, so a service's readiness is no longer looked at once its stage is
 * over.
 */
#include "game/services/BootWait.h"

namespace Tavo::Corrin::Analytics {

bool BootWait::Advance(float frameSeconds, bool sdkReady, bool adManagerReady) {
    // A stage that is over hands the same frame to the next one; a stage that waits ends the
    // frame.
    for (;;) {
        switch (stage_) {
            case Stage::Sdk:
                if (!sdkReady) {
                    minimumWait -= frameSeconds;
                    sdkTimeout -= frameSeconds;
                    // A timeout that lands exactly on 0 still waits another frame; only below 0
                    // does the boot go on without the client.
                    if (sdkTimeout >= 0.0f) {
                        return false;
                    }
                }
                stage_ = Stage::AdManager;
                break;
            case Stage::AdManager:
                if (!adManagerReady) {
                    adManagerTimeout -= frameSeconds;
                    if (adManagerTimeout >= 0.0f) {
                        return false;
                    }
                }
                stage_ = Stage::Minimum;
                break;
            case Stage::Minimum:
                // With both services ready and frames of 0.5 s, calls one to four bring
                // minimumWait from 2.0 to 0, the fifth moves on to LastFrame and the sixth returns
                // true.
                if (minimumWait > 0.0f) {
                    minimumWait -= frameSeconds;
                    return false;
                }
                stage_ = Stage::LastFrame;
                return false;
            case Stage::LastFrame:
                stage_ = Stage::Done;
                return true;
            case Stage::Done:
                return false;
        }
    }
}

}  // namespace Tavo::Corrin::Analytics
