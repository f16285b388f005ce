/*
 * Keeps state, pose, time and weight per layer; each update moves both layers' clocks on by the
 * frame's time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

void Animator::Play(std::string_view state, Pose pose, int layer, float timeOffset) {
    // at() throws for a layer other than 0 or 1, before anything has changed.
    Layer& target = _layers.at(layer);
    target.state = std::string(state);
    target.pose = pose;
    target.time = timeOffset;
    ++_playCount;
}

void Animator::Advance(float seconds) {
    for (Layer& layer : _layers) layer.time += seconds;
}

void Animator::SetLayerWeight(int layer, float weight) {
    _layers.at(layer).weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Update() {
    Advance(GetEngine().GetTime().DeltaTime());
}

}  // namespace engine
