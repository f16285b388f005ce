#include "render/RenderScale.h"

#include <algorithm>

namespace render {

void RenderScale::SetLimits(float lowest, float highest) {
    _highest = std::clamp(highest, 0.1f, 1.0f);
    _lowest = std::clamp(lowest, 0.1f, _highest);
    _scale = std::clamp(_scale, _lowest, _highest);
    _slow = _quick = 0;
}

void RenderScale::Report(double frameMilliseconds, double budgetMilliseconds) {
    if (frameMilliseconds > budgetMilliseconds) {
        _quick = 0;
        if (++_slow < kSlowFramesToLower) return;
        _slow = 0;
        _scale = std::max(_lowest, _scale - kStep);
    } else if (frameMilliseconds < budgetMilliseconds * kRoom) {
        _slow = 0;
        if (++_quick < kQuickFramesToRaise) return;
        _quick = 0;
        _scale = std::min(_highest, _scale + kStep);
    } else {
        // Near the budget: where it is, it holds.
        _slow = _quick = 0;
    }
}

}  // namespace render
