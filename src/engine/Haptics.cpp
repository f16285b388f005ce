/*
 * Counts and starts a vibration, or does neither when off or non-positive.
 */
#include "engine/Haptics.h"

namespace engine {

void Haptics::Pulse(int milliseconds) {
    if (!On() || milliseconds <= 0) return;
    ++_pulses;
    Vibrate(milliseconds);
}

}  // namespace engine
