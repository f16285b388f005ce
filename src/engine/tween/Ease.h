#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace engine {

enum class Ease { Linear, InOutQuad, OutQuad, OutQuart, OutSine, OutCubic, OutCirc, OutBack };
inline constexpr std::array kEaseValues{Ease::Linear,  Ease::InOutQuad, Ease::OutQuad, Ease::OutQuart,
                                        Ease::OutSine, Ease::OutCubic,  Ease::OutCirc, Ease::OutBack};
std::string_view EaseName(Ease value);
inline EnumNameList<Ease> EnumNames(Ease) {
    return {"Ease", kEaseValues, &EaseName};
}

inline constexpr float kDefaultOvershoot = 1.70158f;  // out-back overshoots by about 10 %

// The eased progress for t in [0, 1] (clamped): 0 at 0 and 1 at 1; out-back passes 1 on the way,
// the more the larger the overshoot.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
