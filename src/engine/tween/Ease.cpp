/*
 * Turns linear progress into eased progress and gives each curve its name. Evaluate clamps its
 * input first, so the formulas can count on t and the time left both lying between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::string_view EaseName(Ease value) {
    switch (value) {
        case Ease::Linear:
            return "Linear";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::OutSine:
            return "OutSine";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::OutBack:
            return "OutBack";
    }
    return "?";
}

float Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;  // time left
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InOutQuad:
            // Two parabolas that meet halfway: at t = 0.5 both formulas give 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::OutSine:
            return std::sin(t * std::numbers::pi_v<float> / 2.0f);
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::OutCirc:
            // A quarter circle; the clamp above keeps the root's argument from going negative.
            return std::sqrt(1.0f - u * u);
        case Ease::OutBack: {
            const float s = t - 1.0f;
            // Here s runs from -1 to 0, so the start is 1 - (overshoot + 1) + overshoot = 0 and
            // the end is 1. An overshoot of 0 leaves the OutCubic curve.
            return 1.0f + (overshoot + 1.0f) * s * s * s + overshoot * s * s;
        }
    }
    return t;
}

}  // namespace engine
