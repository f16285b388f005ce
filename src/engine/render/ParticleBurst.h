#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A short burst of small pieces flying out of its object and falling back, e.g. sparkles when a
// cleaner finishes. Headless it only counts its plays; the renderer draws the pieces.
class ParticleBurst : public Component {
public:
    // Starts the burst again from its first moment.
    void Play();
    void Stop() { _playing = false; }

    // Seconds since the last Play, or a negative number when it is not playing.
    float Elapsed() const;
    bool IsPlaying() const { return Elapsed() >= 0.0f; }
    int PlayCount() const { return _playCount; }

    glm::vec4 Color{1.0f, 0.9f, 0.3f, 1.0f};  // sRGB
    int Count = 16;
    float Speed = 2.5f;     // metres a second at the start
    float Duration = 0.8f;  // seconds
    float Size = 0.08f;     // metres, edge of one piece

private:
    bool _playing = false;
    double _startTime = 0.0;  // scaled game time of the last Play
    int _playCount = 0;
};

}  // namespace engine
