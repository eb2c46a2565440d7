#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts::Rewards {

// The turning picture of an offer paid with a rewarded video, while no video is available.
// It starts turning each time it is enabled and asks for a video every 0.2 seconds of real
// time (ads slow the game clock); once one is available it shows the video icon, lets the
// offer be taken and hides itself. The two spinner forms differ only in how they hold the
// offer back while waiting.
class VideoWaitSpinner : public engine::Component {
public:
    // Scene value: the video icon, shown while a video is available.
    engine::Ref<engine::SceneObject> adsIcon;

    static constexpr float kTurnSeconds = 3.0f;
    static constexpr float kPollSeconds = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Restarts the turning and the waiting, as if just enabled.
    void Restart();
    // Holds the offer back (false) or lets it be taken (true).
    virtual void SetOfferOpen(bool open) = 0;

private:
    void StartSpinning();
    void StopSpinning();
    [[nodiscard]] engine::Routine CheckRewardVideo();
    void ShowIcon(bool shown) const;

    engine::RoutineHandle waiting_;
};

}  // namespace Main::Scripts::Rewards
