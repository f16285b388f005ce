#pragma once

#include <functional>
#include <utility>

#include "engine/Event.h"

namespace core {

// Raises an event only when someone listens, so raisers need no check of their own.
// Subscribers run in subscription order; an exception from one stops the rest and reaches the raiser.
template <class... Args, class... Values>
void SafeInvoke(const engine::Event<Args...>& event, Values&&... values) {
    if (!event.Empty()) event.Raise(std::forward<Values>(values)...);
}

// Calls the callback when there is one; an empty std::function does nothing.
template <class... Args, class... Values>
void SafeInvoke(const std::function<void(Args...)>& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

}  // namespace core
