#pragma once

#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Event.h"

namespace testsupport {

// Listens to one event from its construction to its destruction (or Detach) and keeps every raise
// with its arguments, in order:
//   EventSpy levels(manager->LEVEL_CHANGED);
//   manager->FireLevelChanged(2);
//   EXPECT_EQ(levels.Values(), std::vector<int>{2});
// It subscribes as an (object, method) pair, as the game's own listeners do, so the event's rules for
// those apply to it. Declare it after whatever owns the event, so it leaves the event first.
template <class... Args>
class EventSpy {
public:
    using Call = std::tuple<std::decay_t<Args>...>;

    explicit EventSpy(engine::Event<Args...>& event) : _event(&event) { event.Add(this, &EventSpy::Record); }
    ~EventSpy() { Detach(); }
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    // Stops listening; what was heard stays.
    void Detach() {
        if (_event) _event->Remove(this, &EventSpy::Record);
        _event = nullptr;
    }

    size_t Count() const { return _calls.size(); }
    bool Heard() const { return !_calls.empty(); }
    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

    // The arguments of the last raise; throws when there was none.
    const Call& Last() const {
        if (_calls.empty()) throw std::logic_error("the event was not raised");
        return _calls.back();
    }

    // The argument of every raise at position I (the only one, by default), in order.
    template <size_t I = 0>
    auto Values() const {
        static_assert(I < sizeof...(Args), "the event has no argument at this position");
        std::vector<std::tuple_element_t<I, Call>> values;
        values.reserve(_calls.size());
        for (const Call& call : _calls) values.push_back(std::get<I>(call));
        return values;
    }

private:
    void Record(Args... args) { _calls.emplace_back(args...); }

    engine::Event<Args...>* _event;
    std::vector<Call> _calls;
};

template <class... Args>
EventSpy(engine::Event<Args...>&) -> EventSpy<Args...>;

}  // namespace testsupport
