#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/anim/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays named states of a figure, each with the pose it shows. Headless it records the state, its
// pose and its time; the renderer poses figures from the pose. Layer 0 is the body; layer 1 (the carrying
// layer) raises the arms.
class Animator : public Component {
public:
    static constexpr int kLayerCount = 2;

    // Starts the state, showing the pose, on the layer timeOffset seconds in.
    void Play(std::string_view state, Pose pose, int layer = 0, float timeOffset = 0.0f);
    // Advances the current state; Update(0) applies a Play at once.
    void Advance(float seconds);
    void SetLayerWeight(int layer, float weight);

    const std::string& State(int layer = 0) const { return _layers.at(layer).state; }
    Pose StatePose(int layer = 0) const { return _layers.at(layer).pose; }
    float StateTime(int layer = 0) const { return _layers.at(layer).time; }
    float LayerWeight(int layer) const { return _layers.at(layer).weight; }
    int PlayCount() const { return _playCount; }

protected:
    void Update() override;

private:
    struct Layer {
        std::string state;
        Pose pose = Pose::Idle;
        float time = 0.0f;
        float weight = 0.0f;
    };
    std::array<Layer, kLayerCount> _layers{Layer{"", Pose::Idle, 0.0f, 1.0f}, Layer{}};
    int _playCount = 0;
};

}  // namespace engine
