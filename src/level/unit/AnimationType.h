#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/anim/Pose.h"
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

// The pose the renderer draws while the animation plays. The switch names every type, so a renamed
// or added type without a pose does not compile (-Wswitch is an error here).
constexpr engine::Pose PoseOf(AnimationType type) {
    switch (type) {
        case AnimationType::Walk:
        case AnimationType::WalkFemale:
            return engine::Pose::Walk;
        case AnimationType::Idle:
        case AnimationType::IdleFemale:
            return engine::Pose::Idle;
        case AnimationType::Sleep:
            return engine::Pose::Sleep;
        case AnimationType::Clean:
            return engine::Pose::Clean;
        case AnimationType::Toilet:
        case AnimationType::Sit:
            return engine::Pose::Sit;
        case AnimationType::Reception:
            return engine::Pose::Reception;
        case AnimationType::Carry:
            return engine::Pose::Carry;
    }
    throw std::invalid_argument("an animation type out of its enumeration has no pose");
}

inline engine::EnumNameList<AnimationType> EnumNames(AnimationType) {
    return {"AnimationType", kAnimationTypes, &AnimationTypeName};
}

}  // namespace level
