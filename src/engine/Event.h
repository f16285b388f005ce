#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
        Append(CallbackKey::ForMethod(object, method),
               [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
    }

    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        RemoveLast(CallbackKey::ForMethod(object, method));
    }

    Token Add(std::function<void(Args...)> handler) {
        Append(CallbackKey::ForToken(++_lastToken), std::move(handler));
        return _lastToken;
    }

    void Remove(Token token) { RemoveLast(CallbackKey::ForToken(token)); }

    void Raise(Args... args) const {
        // The list is never changed in place: holding it is the snapshot, and raising allocates nothing.
        const std::shared_ptr<const List> snapshot = _handlers;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.call(args...);
    }

    size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { _handlers.reset(); }

private:
    struct Entry {
        CallbackKey key;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    void Append(const CallbackKey& key, std::function<void(Args...)> call) {
        auto list = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        list->push_back(Entry{key, std::move(call)});
        _handlers = std::move(list);
    }

    void RemoveLast(const CallbackKey& key) {
        if (!_handlers) return;
        for (size_t i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i].key == key) {
                auto list = std::make_shared<List>(*_handlers);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                _handlers = list->empty() ? nullptr : std::move(list);
                return;
            }
        }
    }

    std::shared_ptr<const List> _handlers;  // replaced, never modified, when handlers change
    Token _lastToken = 0;
};

}  // namespace engine
