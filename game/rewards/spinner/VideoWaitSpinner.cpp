/*
 * Runs an endless rotation and a polling routine from enable to disable, and opens the offer when
 * the poll succeeds. The handle in waiting_ and the tween's target tie both to this object, so
 * StopSpinning can end them together.
 */
#include "game/rewards/spinner/VideoWaitSpinner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/services/RwManager.h"

namespace Main::Scripts::Rewards {

void VideoWaitSpinner::OnEnable() {
    StartSpinning();
    waiting_ = StartRoutine(CheckRewardVideo());
}

void VideoWaitSpinner::OnDisable() {
    StopSpinning();
}

void VideoWaitSpinner::Restart() {
    // Without this stop, OnEnable would start a second poll and overwrite the handle of the first.
    StopSpinning();
    OnEnable();
}

void VideoWaitSpinner::StartSpinning() {
    engine::Transform& picture = transform();
    // A restart can catch the picture in mid-turn, so each full turn is made to begin at zero.
    picture.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Tweens::LocalRotate(picture, glm::vec3(0.0f, 0.0f, 360.0f), kTurnSeconds,
                                engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(&sceneObject());
}

void VideoWaitSpinner::StopSpinning() {
    StopRoutine(waiting_);
    engine::Tweens::Kill(sceneObject());
}

void VideoWaitSpinner::ShowIcon(bool shown) const {
    if (adsIcon) {
        adsIcon->SetActive(shown);
    }
}

engine::Routine VideoWaitSpinner::CheckRewardVideo() {
    ShowIcon(false);
    SetOfferOpen(false);
    if (!RwManager::Instance()) {
        // Without ads every offer is free to take; the picture keeps turning.
        SetOfferOpen(true);
        ShowIcon(true);
        co_return;
    }
    while (true) {
        co_await Tavo::Corrin::BetterWaitForSeconds::WaitRealtime(kPollSeconds);
        // Fetched anew on each pass: if the manager is gone by now, the loop just waits on.
        const RwManager* ads = RwManager::Instance();
        if (ads && ads->IsRewardedVideoAvailable()) {
            break;
        }
    }
    ShowIcon(true);
    SetOfferOpen(true);
    engine::Tweens::Kill(sceneObject());
    sceneObject().SetActive(false);
}

}  // namespace Main::Scripts::Rewards
