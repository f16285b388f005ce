#pragma once

#include "core/Observable.h"

namespace level {

// How fast a figure walks and turns.
class UnitModel : public core::Observable {
public:
    UnitModel(float walkSpeed, float rotateSpeed) : WalkSpeed(walkSpeed), RotateSpeed(rotateSpeed) {}

    float WalkSpeed;  // metres per second
    float RotateSpeed;
};

}  // namespace level
