#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/CallbackKey.h"

namespace engine {

// A multicast event with the semantics games written for managed runtimes expect:
// Add appends (the same handler twice is called twice), Remove drops the last matching entry,
// Raise calls the handlers present at the moment of raising, in order. An exception thrown by
// a handler stops the others and reaches the raiser.
//
// Handlers must be removable by value, so they are either (object, member function) pairs,
// which compare equal when both match, or plain callables identified by the token Add returns.
template <class... Args>
class Event {
public:
    using Token = CallbackKey::Token;

    template <class C>
    void Add(C* object, void (C::*method)(Args...)) {
        _handlers.push_back(Entry{CallbackKey::ForMethod(object, method), [object, method](Args... args) {
                                      (object->*method)(std::forward<Args>(args)...);
                                  }});
    }

    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        RemoveLast(CallbackKey::ForMethod(object, method));
    }

    Token Add(std::function<void(Args...)> handler) {
        _handlers.push_back(Entry{CallbackKey::ForToken(++_lastToken), std::move(handler)});
        return _lastToken;
    }

    void Remove(Token token) { RemoveLast(CallbackKey::ForToken(token)); }

    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& entry : snapshot) entry.call(args...);
    }

    size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }
    void Clear() { _handlers.clear(); }

private:
    struct Entry {
        CallbackKey key;
        std::function<void(Args...)> call;
    };

    void RemoveLast(const CallbackKey& key) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i].key == key) {
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Entry> _handlers;
    Token _lastToken = 0;
};

}  // namespace engine
