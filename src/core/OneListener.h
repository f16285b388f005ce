#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/CallbackKey.h"

namespace core {

// A list of callbacks that may be changed while it is being invoked, without copying the list.
//
// Removing a callback only empties its slot, so the others keep their positions while a walk is
// under way; the empty slots are deleted after the walk that found them. Adding a callback that is
// already registered, while others are registered too, moves it to the end. A callback added during
// an invocation runs from the next invocation on.
//
// Callbacks are (object, member function) pairs, identified by both, or plain callables identified
// by the token their Add returned, so that whoever added one can remove exactly that one.
template <class... Args>
class BaseOneListener {
public:
    using Callback = std::function<void(Args...)>;
    using Token = engine::CallbackKey::Token;

    // One position of the list. An empty slot is what a removal leaves behind.
    class Slot {
    public:
        bool Empty() const { return _call == nullptr; }
        // Calls the callback; an empty slot does nothing.
        void operator()(Args... args) const {
            if (_call != nullptr) (*_call)(std::forward<Args>(args)...);
        }

    private:
        friend class BaseOneListener;
        engine::CallbackKey _key;
        // Shared so that a callback which removes itself stays alive until it returns.
        std::shared_ptr<const Callback> _call;
    };

    template <class C>
    void Add(C* object, void (C::*method)(Args...)) {
        AddKeyed(Key::ForMethod(object, method),
                 [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
    }
    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        RemoveKeyed(Key::ForMethod(object, method));
    }
    template <class C>
    bool Contains(C* object, void (C::*method)(Args...)) const {
        return Find(Key::ForMethod(object, method)) != kNotFound;
    }

    // A callable has no identity of its own: every Add registers a new one, removable by its token.
    Token Add(Callback callback) {
        AddKeyed(engine::CallbackKey::ForToken(++_lastToken), std::move(callback));
        return _lastToken;
    }
    void Remove(Token token) { RemoveKeyed(Key::ForToken(token)); }
    bool Contains(Token token) const { return Find(Key::ForToken(token)) != kNotFound; }

    void RemoveAll() {
        if (_invokeDepth > 0) {
            // Keep the slots (a walk is indexing them); they are deleted after it.
            for (Slot& slot : _list) slot._call.reset();
        } else {
            _list.clear();
        }
        _count = 0;
    }

    // The number of registered callbacks (non-empty slots).
    int Count() const { return _count; }

    // Walks the raw slots, empty ones included.
    auto begin() const { return _list.cbegin(); }
    auto end() const { return _list.cend(); }

protected:
    BaseOneListener() = default;
    ~BaseOneListener() = default;

    void InvokeAll(Args... args) {
        if (_count == 0) return;
        ++_invokeDepth;
        const size_t slotsAtStart = _list.size();
        try {
            for (size_t i = 0; i < slotsAtStart && i < _list.size(); ++i) {
                if (_list[i].Empty()) continue;
                const std::shared_ptr<const Callback> call = _list[i]._call;
                (*call)(args...);
            }
        } catch (...) {
            --_invokeDepth;  // the walk stopped: leave the slots as they are
            throw;
        }
        --_invokeDepth;
        // Only the outermost walk compacts: an inner one must not move slots under the outer one.
        if (_invokeDepth == 0 && static_cast<size_t>(_count) != _list.size()) Compact();
    }

private:
    using Key = engine::CallbackKey;
    static constexpr size_t kNotFound = static_cast<size_t>(-1);

    size_t Find(const Key& key) const {
        for (size_t i = 0; i < _list.size(); ++i) {
            if (!_list[i].Empty() && _list[i]._key == key) return i;
        }
        return kNotFound;
    }

    void AddKeyed(const Key& key, Callback callback) {
        const size_t index = Find(key);
        if (index != kNotFound) {
            if (_count == 1) return;
            _list[index]._call.reset();  // moves to the end; the count stays
        } else {
            ++_count;
        }
        Slot slot;
        slot._key = key;
        slot._call = std::make_shared<const Callback>(std::move(callback));
        _list.push_back(std::move(slot));
    }

    void RemoveKeyed(const Key& key) {
        const size_t index = Find(key);
        if (index == kNotFound) return;
        _list[index]._call.reset();
        --_count;
    }

    void Compact() {
        for (size_t i = _list.size(); i-- > 0;) {
            if (_list[i].Empty()) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<Slot> _list;
    int _count = 0;
    Token _lastToken = 0;
    int _invokeDepth = 0;  // > 0 while a walk is under way (more when invocations nest)
};

template <class... Args>
class OneListener : public BaseOneListener<Args...> {
public:
    // Calls every callback registered when the call began, in order. An exception thrown by a
    // callback stops the walk and reaches the caller; empty slots are then kept until the next walk.
    void Invoke(Args... args) { this->InvokeAll(std::forward<Args>(args)...); }
};

// The subscriber's side of a listener list, handed out by its owner: add, remove and ask, but not
// invoke or clear. Cheap to copy; it refers to the owner's list.
template <class... Args>
class OneListenerEvent {
public:
    using Token = typename BaseOneListener<Args...>::Token;

    explicit OneListenerEvent(BaseOneListener<Args...>& list) : _list(&list) {}

    template <class C>
    void Add(C* object, void (C::*method)(Args...)) const {
        _list->Add(object, method);
    }
    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) const {
        _list->Remove(object, method);
    }
    template <class C>
    bool Contains(C* object, void (C::*method)(Args...)) const {
        return _list->Contains(object, method);
    }
    Token Add(typename BaseOneListener<Args...>::Callback callback) const {
        return _list->Add(std::move(callback));
    }
    void Remove(Token token) const { _list->Remove(token); }
    bool Contains(Token token) const { return _list->Contains(token); }
    int Count() const { return _list->Count(); }

private:
    BaseOneListener<Args...>* _list;
};

}  // namespace core
