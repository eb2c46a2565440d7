/*
 * Adds up game time from each Play and clears the playing flag once duration is reached; looping
 * effects skip the count.
 */
#include "game/framework/pool/ParticleEffect.h"

#include "engine/time/Time.h"

namespace Tavo::Corrin {

void ParticleEffect::Play() {
    elapsed_ = 0.0f;
    playing_ = true;
}

void ParticleEffect::OnUpdate() {
    if (!playing_ || loop) {
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= duration) {
        playing_ = false;
    }
}

}  // namespace Tavo::Corrin
