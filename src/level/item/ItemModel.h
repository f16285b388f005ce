#pragma once

#include "core/Observable.h"

namespace level {

// The work still owed on an interaction zone.
class ItemModel : public core::Observable {
public:
    float Duration = 0.0f;         // seconds left; above 0 while there is open work
    float DurationNominal = 0.0f;  // seconds the countdown started from
};

}  // namespace level
