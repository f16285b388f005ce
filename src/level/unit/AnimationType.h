#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace level {

// The animator states of every figure; a state is played by this name.
enum class AnimationType {
    Walk = 0,
    Idle = 1,
    Sleep = 2,
    Clean = 3,
    Toilet = 4,
    Reception = 5,
    Carry = 6,
    Sit = 7,
    WalkFemale = 8,
    IdleFemale = 9,
};

inline constexpr std::array kAnimationTypes{
    AnimationType::Walk,       AnimationType::Idle,      AnimationType::Sleep, AnimationType::Clean,
    AnimationType::Toilet,     AnimationType::Reception, AnimationType::Carry, AnimationType::Sit,
    AnimationType::WalkFemale, AnimationType::IdleFemale};

std::string_view AnimationTypeName(AnimationType type);

inline engine::EnumNameList<AnimationType> EnumNames(AnimationType) {
    return {"AnimationType", kAnimationTypes, &AnimationTypeName};
}

}  // namespace level
