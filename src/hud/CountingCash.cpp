#include "hud/CountingCash.h"

#include <algorithm>
#include <cmath>

namespace ui {

void CountingCash::SetTarget(int64_t amount) {
    if (!_started || amount <= _shown) {
        _started = true;
        _from = _shown = _target = amount;
        return;
    }
    if (amount == _target) return;
    // A gain during a count goes on from the figure shown, without waiting again.
    const bool counting = Counting();
    _from = _shown;
    _target = amount;
    _elapsed = counting ? kDelay : 0.0f;
}

bool CountingCash::Advance(float seconds) {
    if (!Counting()) return false;
    _elapsed += std::max(seconds, 0.0f);
    const float t = std::clamp((_elapsed - kDelay) / kDuration, 0.0f, 1.0f);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // fast at first, settling on the figure
    const auto shown =
        t >= 1.0f ? _target
                  : _from + static_cast<int64_t>(std::floor(static_cast<double>(_target - _from) * eased));
    const bool changed = shown != _shown;
    _shown = shown;
    return changed;
}

}  // namespace ui
