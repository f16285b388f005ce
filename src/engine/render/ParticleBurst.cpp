/*
 * Times a burst by comparing the engine's clock with its start, so it ends by itself without any
 * per-frame update.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/Engine.h"

namespace engine {

void ParticleBurst::Play() {
    _playing = true;
    _startTime = GetEngine().GetTime().TotalTime();
    ++_playCount;
}

float ParticleBurst::Elapsed() const {
    // Tested first because GetEngine throws on a detached component.
    if (!_playing || IsDestroyed()) return -1.0f;
    const auto elapsed = static_cast<float>(GetEngine().GetTime().TotalTime() - _startTime);
    return elapsed <= Duration ? elapsed : -1.0f;
}

}  // namespace engine
