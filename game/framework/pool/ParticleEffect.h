#pragma once

#include "engine/core/Component.h"

namespace Tavo::Corrin {

// A particle effect as the pools see it: it plays, and unless it loops it stops by itself
// once its duration has passed. This stands in for the renderer's particle systems, which do
// not exist yet; the pools only need these members of them.
class ParticleEffect : public engine::Component {
public:
    void Play();
    void Stop() { playing_ = false; }
    [[nodiscard]] bool isPlaying() const { return playing_; }

    // Seconds of game time one play lasts.
    float duration = 1.0f;
    bool loop = false;

protected:
    void OnUpdate() override;

private:
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Tavo::Corrin
