/*
 * Gives the text name of an animation type; the views point at string literals and so stay valid
 * for the whole run.
 */
#include "level/unit/AnimationType.h"

namespace level {

std::string_view AnimationTypeName(AnimationType type) {
    switch (type) {
        case AnimationType::Walk:
            return "Walk";
        case AnimationType::Idle:
            return "Idle";
        case AnimationType::Sleep:
            return "Sleep";
        case AnimationType::Clean:
            return "Clean";
        case AnimationType::Toilet:
            return "Toilet";
        case AnimationType::Reception:
            return "Reception";
        case AnimationType::Carry:
            return "Carry";
        case AnimationType::Sit:
            return "Sit";
        case AnimationType::WalkFemale:
            return "WalkFemale";
        case AnimationType::IdleFemale:
            return "IdleFemale";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn when a new enumerator is not handled.
    return "Idle";
}

}  // namespace level
